// Runs back up a layer.
#pragma once

#include "high/facade.h"
