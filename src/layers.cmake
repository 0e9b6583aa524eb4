# The layers of the source tree, from the ground up: a folder may include its
# own headers and those of the folders on the lines above it, never a folder
# on its own line or below. The core libraries are built in this order, each
# linking only the one beneath it, and the layer check holds every include
# of src/ and tools/ against this list. The shells and the platform's
# implementations reach the core only through the facade headers below.
set(JOISTLINE_LAYERS
  "machine"            # records, key indexes, registers, message words, panel fields, the platform seam
  "numbers"            # entry, arithmetic, units, formatting, angles, memory, chain
  "settings"           # preferences, the stored-value catalogue, the store's meaning
  "display"            # composing the display panel
  "tape"               # the paper tape's rows, numbers and file
  "trade"              # the construction solvers
  "engine"             # the key cycle, handlers, power, paste, review, the facade
  "platform"           # the seam's implementations: memory, INI file, desktop
  "cli windows web"    # the shells: key player, windows, browser entry (none includes another)
  "app tools"          # the program and the build-time tools
)

# The core's layers, each a static library of its folder's sources.
set(JOISTLINE_CORE_LAYERS machine numbers settings display tape trade engine)

# Above the engine, the core is reached only through these headers: the
# engine's facade and the ground's plain vocabulary (key indexes, unit codes,
# dimensioned values, display characters, the Latin-1 conversion and the
# platform seam), none of
# which holds an engine record.
set(JOISTLINE_FACADE_HEADERS
  engine/calculator.h
  machine/keys.h
  machine/unit_codes.h
  machine/dim_value.h
  machine/display_characters.h
  machine/latin1_text.h
  machine/platform.h
)
