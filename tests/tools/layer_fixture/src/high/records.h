// Records of the high layer.
#pragma once
