// Text reports beside the project file: their path, the user's text editor that shows them and
// the print service that prints them.
#pragma once

#include "platform/base/String.h"

class CException;

#include <functional>

// The editor command of the application profile (section "Allgemein", key "TextEditor"): a program
// and its arguments, split as a command line and never handed to a shell; "xdg-open" when none is set.
CString GetTextEditor();
// Starts the editor with the file as one more argument; FALSE, with the user told, when it cannot
// be started.
BOOL OeffneImTextEditor(const CString& strEditor, LPCTSTR lpszDatei);
// Hands the file to the print service's queue (lp from an argument vector), which returns as soon
// as the job is queued; FALSE, the user told by the text (a format taking the path), when it
// cannot.
BOOL DruckeTextDatei(const CString& strPfad, UINT nFehlerText);

// Where a written text report goes: to be shown and to be printed. Each answers FALSE, the user
// told, when it could not start.
struct STextAusgabe
{
    std::function<BOOL(const CString& strPfad)> zeige;
    std::function<BOOL(const CString& strPfad)> drucke;
};
// The text editor and the print service, the print failure told by the text.
STextAusgabe TextStandardAusgabe(UINT nDruckFehlerText);

// The report of a project file: its path with the extension replaced by the text's.
CString BerichtPfad(const CString& strProjektPfad, UINT nEndung);
// The report of the open project into rPfad; FALSE, the user told by the text, when the project
// was never saved: it then has only its default name and no folder to write beside.
BOOL ProjektBerichtPfad(CString& rPfad, UINT nEndung, UINT nErstSpeichernText);
// Tells the user why a report could not be written: a file failure by the text (a format taking
// the path and the reason), any other failure by its own text.
void MeldeBerichtFehler(const CException& e, UINT nDateiFehlerText, const CString& strPfad);
