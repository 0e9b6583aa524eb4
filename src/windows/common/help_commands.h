// The Help menu's commands that hand a document or a web page to the shell,
// and the names of the two documents in the program folder.
#pragma once

#include "windows/dialogs/dialog_host.h"

namespace jl {

inline const char* const kHelpPageFile = "help.htm";
inline const char* const kUserGuideFile = "UGK217E-G_P904.pdf";

// "&User Guide": the user guide; "Please install Adobe Reader." when nothing
// opens PDF documents, "User guide could not be opened." on any other failure.
void OpenUserGuide(const DialogHost& host);
// "&Software Help": the help page; "Help page could not be opened." when it
// is missing, nothing opens web pages or the desktop could not start it.
void OpenSoftwareHelp(const DialogHost& host);
// "&Feedback": the product-review page; "Feedback form could not be opened."
void OpenFeedback(const DialogHost& host);
// "A&dd Adobe Reader": the PDF reader's download page; "URL could not be opened."
void OpenPdfReaderPage(const DialogHost& host);

// The feedback page's address: the maker's host, /prodreview/ and the product.
QUrl FeedbackAddress();

}  // namespace jl
