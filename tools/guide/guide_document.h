// The user guide as a document, from its one source text: the Markdown with
// its headings styled, every worked example as a table of key caps and the
// display in the calculator's segment face on the glass colour, and a
// contents list before the first section. The printed guide is laid out on
// pages that keep each table whole and each heading with what follows it,
// and its contents list gives the page of every section.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QTextDocument>

#include <string>

#include "guide/key_caps.h"

namespace jl {

// Fills `document` from the guide's source text for a medium; an empty text,
// or what failed. For print the document's layout must already draw on the
// printer (its paint device).
QString BuildGuide(QTextDocument& document, const std::string& source, GuideMedium medium);

// Lays the printed guide out on pages of `pageSize` (the paint device's
// pixels): the contents and the first section start a page, no table is
// split between pages unless longer than one, no heading or lead-in line
// ends a page; then writes every section's page into the contents.
void PaginateGuide(QTextDocument& document, const QSizeF& pageSize);

// Prints the paginated guide page by page with `footer` and the page number
// at the foot of each page; false when the device cannot be painted on.
bool PrintGuide(QTextDocument& document, QPagedPaintDevice& device, const QString& footer);

}  // namespace jl
