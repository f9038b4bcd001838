// What a quantity entry reads of the take-off that holds it: the list of group words its entry
// text registers in, the width of the text column, the column-ruler test switch, and the HWS
// export's running line counter and text marker. The take-off owns one and hands it to each entry
// it makes; the dialog and the export set its values before they ask the entries for lines.
#pragma once

#include "platform/base/StringArray.h"

class CMassenermittlung;

class CMEXUmgebung
{
public:
    virtual ~CMEXUmgebung() = default;

    // The text column width while the dialog fills its list, and while it writes the text file.
    static constexpr int kBreiteListe = 54;
    static constexpr int kBreiteDatei = 65;

    // Appends the word unless the list holds it already (exact comparison): the groups keep the
    // order in which they first appear.
    void RegistriereGruppe(const CString& gruppe);
    const CStringArray& GetGruppen() const { return m_Gruppen; }
    // The take-off whose measuring operations the entry kinds call; null outside one.
    virtual CMassenermittlung* GetMassenermittlung() { return nullptr; }

    // The HWS line counter's value for the next line; counts on by one.
    int NaechsteHWSZeile() { return m_nHWSZaehler++; }

    int m_nTextBreite = kBreiteListe;
    // Two ruler lines follow each text entry's text line (a developer's switch).
    bool m_bSpaltenLineal = false;
    int m_nHWSZaehler = 1;
    // Appended to every HWS text: "?" with the export's search mask, else empty.
    CString m_HWSMarker;

private:
    CStringArray m_Gruppen;
};
