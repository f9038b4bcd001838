// The program version that project files are compared with, and the version texts read from the
// header of a project file.
#pragma once

#include "platform/base/String.h"

inline constexpr const char* kProgramVersion = "20.1.512";

// The version text of the file's header as it stands ("Version 20.1.512 "); empty when the header
// cannot be read.
CString ReadHeaderVersionText(const CString& path);
// The version number out of a header's version text: from two characters before the first of
// ".0." to ".4." found on ("Version 20.1.512 " gives "20.1.512 "); the whole text when none is found.
CString ExtractVersion(const CString& headerText);
// The version number of a project file; empty when its header cannot be read.
CString ReadFileVersion(const CString& path);
// Whether a file's version differs from the program's in its first two characters.
bool IsOtherVersion(const CString& fileVersion);
// The notice shown before a project of another version is opened.
CString VersionNoticeText(const CString& fileVersion);
