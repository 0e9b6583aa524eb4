# The maker's details that the About and technical support windows show and
# the Help menu opens. Each is a build setting with the default below, for
# example: cmake --preset default -DJOISTLINE_SUPPORT_EMAIL=help@example.org
# Addresses under .example and telephone numbers 555-01xx reach no one: a
# distributor sets its own.
set(JOISTLINE_MAKER_NAME "Joistline Software" CACHE STRING "Maker's name")
set(JOISTLINE_MAKER_WEB "https://joistline.example/" CACHE STRING "Maker's web page (About link)")
set(JOISTLINE_SUPPORT_WEB "https://joistline.example/support/" CACHE STRING "Product-support web page")
set(JOISTLINE_SUPPORT_EMAIL "support@joistline.example" CACHE STRING "Support e-mail address")
set(JOISTLINE_SUPPORT_PHONES "1-800-555-0142 (toll-free) or 1-555-555-0143" CACHE STRING "Support telephone numbers")
set(JOISTLINE_SUPPORT_HOURS "Free telephone support Monday to Friday, 8:00 to 17:00" CACHE STRING "Telephone support hours")
set(JOISTLINE_FEEDBACK_HOST "https://joistline.example" CACHE STRING "Host of the product-review page /prodreview/")
set(JOISTLINE_PRODUCT_NUMBER "4065" CACHE STRING "Product number in the feedback query")
set(JOISTLINE_PDF_READER_WEB "https://get.adobe.com/reader/" CACHE STRING "Download page of a PDF reader")
set(JOISTLINE_TRADEMARK "Joistline and Joistline Pro are trademarks of Joistline Software." CACHE STRING
    "Trademark notice")
