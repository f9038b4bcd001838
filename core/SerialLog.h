// The object serial log: with the command-line switch /LOG every persistent class reports each
// Serialize to its file (the program's: SERIAL.LOG in the user's state folder), one line per
// report: its begin, the version word it read or wrote, and its end, so that a project file that
// fails to load can be traced to the record that broke. Without the switch nothing is written. The log never
// touches the archive or the object.
#pragma once

#include "platform/base/String.h"

class CArchive;
class CObject;

constexpr LPCTSTR kSerialLogDatei = "SERIAL.LOG";

// Whether the serial log is on; set once at start from the command line.
BOOL IsLogModus();
// Switches the log on (to the given file, created anew by its first line) or off (closing it). A
// file that cannot be opened, or a symbolic link in its place, leaves the log silent.
void SetLogModus(BOOL bOn, const CString& strDatei = kSerialLogDatei);

// The modes of a report: a detail (the version word) or the begin and end of a load or a store.
enum ESerialTrace
{
    SerialDetail = 0,
    SerialLaden = 1,
    SerialSpeichern = 2
};
// What a load or store report marks: its begin, its end, or its end by a failure.
enum ESerialPhase
{
    SerialBeginn = 0,
    SerialEnde = 1,
    SerialAbbruch = 2
};

// One line of the log while it is on: the class name, the mode and, for a detail, the number (the
// version), for a load or a store its phase, and the object's address to tell nested records apart.
void TraceSerialize(const CObject* pObject, LPCTSTR lpszKlasse, int nModus, int nZahl) noexcept;

// Reports one Serialize: its begin when made, its end when it goes (an end by failure when an
// exception leaves the record), the version in between.
class CSerialTrace
{
public:
    CSerialTrace(const CObject* pObject, LPCTSTR lpszKlasse, const CArchive& ar) noexcept;
    ~CSerialTrace();
    CSerialTrace(const CSerialTrace&) = delete;
    CSerialTrace& operator=(const CSerialTrace&) = delete;

    void Version(unsigned nVersion) const noexcept;

private:
    const CObject* m_pObject;
    LPCTSTR m_lpszKlasse;
    int m_nModus;
    int m_nAusnahmen;
};
