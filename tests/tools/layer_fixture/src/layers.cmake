# A tree with one fault of each kind, for the layer check's own test.
set(JOISTLINE_LAYERS "low" "high" "shell")
set(JOISTLINE_CORE_LAYERS low high)
set(JOISTLINE_FACADE_HEADERS high/facade.h)
