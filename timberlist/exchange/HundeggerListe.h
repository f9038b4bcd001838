// The list of the Hundegger joinery machines (.sl*), read only: lines of fixed columns after two
// header lines, empty lines skipped. A line whose key (columns 0-5) differs from the current
// group's opens a group: width (15-20) and height (23-28) in millimetres and the classes (39-44),
// a cutting class and a quality class joined by a slash, or a cutting class alone. Every other
// line is a piece of the group: machine number (15-20), count (23-28), length in millimetres
// (31-36) and a text (47-66), an item number and a description split at the first blank, or a
// description alone. Lines are those of the transfer file, bounded: a longer one is refused.
#pragma once

#include "platform/base/String.h"

class CQvDoc;
class CQvAnsicht;

enum class HundeggerLesen
{
    kGelesen,
    kNichtGeoeffnet,
    // A line too long: the pieces before it were appended.
    kBeschaedigt
};

// Appends the file's pieces as timber rows; kNichtGeoeffnet leaves the list as it was.
HundeggerLesen LeseHundegger(CQvDoc& liste, const CString& strPfad, const CQvAnsicht* pView);
