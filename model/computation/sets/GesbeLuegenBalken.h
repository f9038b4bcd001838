// CGesbeLuegenBalken: the progress display of the building computation. Three text lines, joined
// without separator, and a step counter drive the main frame's status bar through
// CFortschrittsAnzeige, which the application installs; while none is installed nothing is shown.
#pragma once

#include "model/services/FortschrittsAnzeige.h"
#include "platform/base/String.h"

class CKennungsObject;

class CGesbeLuegenBalken
{
public:
    CGesbeLuegenBalken() = default;
    virtual ~CGesbeLuegenBalken() = default;
    CGesbeLuegenBalken(const CGesbeLuegenBalken&) = delete;
    CGesbeLuegenBalken& operator=(const CGesbeLuegenBalken&) = delete;

    // A section of nAnzahl steps under the text as first line; the other lines emptied.
    void Start(const CString& strText, int nAnzahl);
    void StartId(UINT nTextId, int nAnzahl);
    // Lines 1 to 3 only; the text gets a trailing blank.
    void SetText(int nZeile, const CString& strText);
    // The object's description as second line; nothing for null.
    void SetObjektText(const CKennungsObject* pObjekt);
    // Outside a section a range of 0 to 100 is opened first.
    void Schritt();
    void Ende();

    const CString& GetZeile(int nZeile) const { return m_strZeilen[nZeile - 1]; }
    int GetZaehler() const { return m_nZaehler; }
    BOOL IsLaufend() const { return m_bLaeuft; }

private:
    void Oeffnen();
    void SetBereich(double dVon, double dBis);
    void ZeigeText() const;

    CString m_strZeilen[3];
    int m_nZaehler = 0;
    BOOL m_bLaeuft = FALSE;
};
