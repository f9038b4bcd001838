// CFortschrittsAnzeige: where the model shows the progress of long work (the building computation,
// a roof computation, the hidden-line drawing) and leaves a message that stays after it: a range
// opened, a value within it, a text line, the end. The application installs its status bar; while
// none is installed nothing is shown. CSchrittAnzeige shows a counted step of work through it.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"
#include "values/text/LanguageStrings.h"

class CFortschrittsAnzeige : public CInstallierbar<CFortschrittsAnzeige>
{
public:
    virtual ~CFortschrittsAnzeige() = default;
    virtual void StartProgress(double dVon, double dBis) { (void)dVon, (void)dBis; }
    virtual void SetProgress(double dWert) { (void)dWert; }
    virtual void EndProgress() {}
    virtual void SetText(const CString& strText) { (void)strText; }
    // A message that stays after the progress ended.
    virtual void Melde(const CString& strText) { (void)strText; }
};

// The progress of one counted step of work with its text, ended however the work ends.
class CSchrittAnzeige
{
public:
    CSchrittAnzeige(UINT nText, int nSchritte) : m_Anzeige(CFortschrittsAnzeige::Get())
    {
        m_Anzeige.SetText(LoadLanguageString(nText));
        m_Anzeige.StartProgress(0, nSchritte);
    }
    ~CSchrittAnzeige() { m_Anzeige.EndProgress(); }
    CSchrittAnzeige(const CSchrittAnzeige&) = delete;
    CSchrittAnzeige& operator=(const CSchrittAnzeige&) = delete;
    void Schritt() { m_Anzeige.SetProgress(++m_nSchritt); }

private:
    CFortschrittsAnzeige& m_Anzeige;
    int m_nSchritt = 0;
};
