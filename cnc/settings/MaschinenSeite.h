// CMaschinenSeite: a page of the machine settings sheet, bound to members of its machine's settings
// object, which the sheet owns: radio groups (the index of the checked button, counted from 0), check
// boxes (0 or 1), check boxes of single bits, and edit boxes of folders (kept as typed), lengths
// (shown in the user's length unit, kept in metres), program numbers and angles (plain degrees).
//
// Leaving the page (another tab or OK) copies its controls into the object; a number field holding
// no number keeps the page and tells so at the field. Showing the page again shows the object, which
// another page of the same object may have changed meanwhile. A page that was left is marked
// changed, and only OK applies it: it writes its machine's section of MASCH.INI, so that Cancel
// leaves the file as it was. A section that cannot be written is told and keeps the sheet open.
#pragma once

#include "cnc/writers/MaschinenEinstellung.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/settings/PropTamrol.h"

#include <functional>
#include <memory>
#include <vector>

class CMaschinenSeite : public CPropTamrol
{
public:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

protected:
    // The page writes the section of the settings object.
    template <class T>
    CMaschinenSeite(UINT nIDTemplate, T& einstellung, UINT nIDCaption = 0)
        : CPropTamrol(nIDTemplate, nIDCaption), m_Datei(einstellung),
          m_Schreibe([&einstellung] { SchreibeAbschnitt(einstellung); })
    {
    }

    // The bindings, made by the page's constructor; the members outlive the page.
    void BindeRadio(int nId, int& nWert);
    void BindeCheck(int nId, int& nWert);
    template <class EBit> void BindeCheck(int nId, SBitWort<EBit>& wort, EBit bit)
    {
        m_Bits.push_back({nId, &wort.m_nBits, static_cast<unsigned>(bit)});
    }
    void BindeOrdner(int nId, CString& strWert);
    void BindeLaenge(int nId, double& dWert);
    void BindeNummer(int nId, int& nWert);
    void BindeWinkel(int nId, Zahl& wert);

    // A box of the template that the page does not offer.
    void VerbergeKnopf(int nId);
    void DoDataExchange(CDataExchange* pDX) override;

private:
    struct SBit
    {
        int nId;
        unsigned* pBits;
        unsigned nBit;
    };
    template <class TEdit, class TWert> struct TFeld
    {
        int nId;
        TWert* pWert;
        // On the heap: the edit window keeps its object's address.
        std::unique_ptr<TEdit> pEdit = std::make_unique<TEdit>();
    };

    // The edit boxes show the object's values.
    void ZeigeFelder();

    const SEinstellungsDatei& m_Datei;
    std::function<void()> m_Schreibe;
    std::vector<std::pair<int, int*>> m_Radios;
    std::vector<std::pair<int, int*>> m_Checks;
    std::vector<SBit> m_Bits;
    std::vector<TFeld<CStringEdit, CString>> m_Ordner;
    std::vector<TFeld<CDblEdit, double>> m_Laengen;
    std::vector<TFeld<CIntEdit, int>> m_Nummern;
    std::vector<TFeld<CZahlEdit, Zahl>> m_Winkel;
    bool m_bFelderGebunden = false;
};
