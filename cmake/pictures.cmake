# The pictures the faceplate tool draws into the program folder, by their
# names at the layout's pixels; the tool draws each also at twice the pixels
# for high-density screens (K217_medium@2x.jpg, ...), and refuses a list that
# differs from the pictures the window's layout table names.
set(JOISTLINE_PICTURES
  K217_medium.jpg K217_large.jpg K217_huge.jpg K394_medium.jpg K394_large.jpg K394_huge.jpg
  m_small.gif m_medium.gif m_large.gif exp_minus_small.gif exp_minus_medium.gif exp_minus_large.gif)

# The application icon's sizes in pixels, as the desktop's icon themes look
# for them: drawn by the faceplate tool, installed into the icon theme.
set(JOISTLINE_ICON_SIZES 16 22 24 32 48 64 128 256)

# The hot-key marks the faceplate tool measures under the legends it draws:
# a C++ table it writes with the pictures, compiled into the window.
set(JOISTLINE_HOT_KEY_MARKS ${PROJECT_BINARY_DIR}/generated/windows/calculator/hot_key_marks.cpp)
