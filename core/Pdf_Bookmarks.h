#pragma once
// Bookmarks and named destinations for a PDF the program has just written, without a PDF
// library: the file is read as bytes, its last trailer, catalog and page-tree root are found by
// text search, and an incremental update is appended (a new catalog that keeps the old
// catalog's other entries, an outline with one item per page, a named-destination dictionary,
// a cross-reference section and a trailer pointing back to the previous one). Nothing already
// in the file changes; the whole new file replaces the old one through the atomic-replace
// helper, so a failed update leaves the old file as it was.
//
// Titles that are not ASCII are written as UTF-16BE text strings; destination names follow
// the PDF name rules (bytes outside '!'..'~' and delimiters as #xx). Only one level of the page
// tree is read; files with cross-reference streams or object streams fail with one of the
// messages of Add_Pdf_Bookmarks.

#include <string>
#include <vector>

// Keys name one destination per page in page order; Titles (possibly shorter, entries possibly
// empty) the bookmark of each, the key standing in for a missing title. False with the error
// text ("Unable to find PDF trailer.", "Unable to find PDF startxref.", "Unable to find PDF
// catalog.", "Unable to find PDF object count.", "Unable to read PDF catalog object.", "Unable
// to find PDF pages object.", "Unable to read PDF pages object.", "Unable to read PDF page
// list.", "No coordinate bookmark keys were supplied." or the file error); the file is then
// untouched. Never raises.
bool Add_Pdf_Bookmarks(const std::string& PdfFile, const std::vector<std::string>& Keys,
                       const std::vector<std::string>& Titles, std::string& ErrorText);

// "VN_X" + x + "_Y" + y, each the absolute value with three decimals and '.' (whatever the
// locale) replaced by 'p', with a leading 'm' when negative: (1234.5, -20) ->
// "VN_X1234p500_Ym20p000".
std::string Point_Link_Key(double x, double y);
