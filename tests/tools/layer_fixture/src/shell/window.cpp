// A shell past the facade.
#include "high/facade.h"
#include "high/records.h"
