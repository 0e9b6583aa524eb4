// The facade.
#pragma once

#include "low/upward.h"
