// CDlgFlaechenwahl: the choice of carrier planes that the list commands "Rafters and Jack Rafters",
// "Roof Planes", "Additional layer" and "Windows and Doors" ask first. The first choice (all
// planes, or the whole project) is checked at the start and the list is empty; a choice that needs
// the list fills it, one that needs none empties it. OK ("Show") opens the list sheet with the
// chosen planes; Cancel opens nothing. The variants differ in the choices, the list's entries and
// the sheet they open; the dialog itself appends the selected entries to the result.
#pragma once

#include "core/RefObjectArray.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/CommandIds.h"

#include <vector>

class CTraegerFlaeche;

class CDlgFlaechenwahl : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_FLAECHENWAHL;

    // The dialog for the title string.
    explicit CDlgFlaechenwahl(UINT nTitelId);
    // The variant of the list command's title run modally; nothing for a title of no list.
    static void ZeigeFuerTitel(UINT nTitelId);

    BOOL OnInitDialog() override;
    // The checked choice and the selected entries are read, the dialog ends, the result is made
    // anew (Uebernimm) and the variant's sheet opened (Zeige).
    void OnOK() override;

    UINT GetTitelId() const { return m_nTitelId; }
    const std::vector<CTraegerFlaeche*>& GetKandidaten() const { return m_Kandidaten; }
    const CRefObjectArray<CTraegerFlaeche>& GetErgebnis() const { return m_Ergebnis; }

protected:
    // The button's caption, checked or not, shown and enabled or hidden and disabled.
    void SetzeKnopf(int nId, UINT nTextId, BOOL bZeigen, BOOL bMarkiert);
    virtual void SetzeKnoepfe() {}
    // The candidates collected anew and listed, each entry naming its plane.
    virtual void FuelleListe() {}
    // The candidates in the carrier planes' order; with bOhneDoppelte each plane once.
    void SortiereFlaechen(BOOL bOhneDoppelte);
    // The list's entries for the candidates; the text of a plane of another storey than the
    // current one is prefixed by its storey's name and "::" when asked.
    void ListeKandidaten(BOOL bGeschossVorsatz);
    void LeereListe();
    // The choice checked when OK was pressed.
    BOOL IstGewaehlt(int nId) const { return m_nKnopf == nId; }
    // The result from the choice and the selected entries: here the selected planes.
    virtual void Uebernimm() { NimmGewaehlte(); }
    virtual void Zeige() {}
    // The candidates, or the selected entries, into the result.
    void NimmAlle();
    void NimmGewaehlte();

    std::vector<void*> m_Gewaehlt;

    std::vector<CTraegerFlaeche*> m_Kandidaten;
    CRefObjectArray<CTraegerFlaeche> m_Ergebnis{1};
    CListBox m_Liste;

private:
    UINT m_nTitelId;
    int m_nKnopf = 0;
};

// The lists of planes chosen as all of them or the selected ones.
class CDlgFlaechenwahl_Ebenen : public CDlgFlaechenwahl
{
public:
    using CDlgFlaechenwahl::CDlgFlaechenwahl;

protected:
    void Uebernimm() override;
    void OnAlle() { LeereListe(); }
    void OnAuswahl() { FuelleListe(); }
    DECLARE_MESSAGE_MAP()
};

// The rafter list's planes: those whose division holds members.
class CDlgFlaechenwahl_Teilung : public CDlgFlaechenwahl_Ebenen
{
public:
    CDlgFlaechenwahl_Teilung() : CDlgFlaechenwahl_Ebenen(IDS_LIST_RAFTERS_TITLE) {}

protected:
    // The members named, the rafter list opened with the chosen planes.
    void Zeige() override;
    void SetzeKnoepfe() override;
    void FuelleListe() override;
};

// The roof-plane list's planes (title 2593, with their sum as a third choice) and the additional
// layer's (title 2594: the faces of the layered roof).
class CDlgFlaechenwahl_Dachflaechen : public CDlgFlaechenwahl_Ebenen
{
public:
    using CDlgFlaechenwahl_Ebenen::CDlgFlaechenwahl_Ebenen;

protected:
    // The sum opens the roof-plane list sheet; the planes go to the roof list.
    void Zeige() override;
    void SetzeKnoepfe() override;
    void FuelleListe() override;
    void OnSumme() { LeereListe(); }
    DECLARE_MESSAGE_MAP()
};

// The window and door list's planes: the planes of the doors and wall windows, by project, by
// storey or by wall.
class CDlgFlaechenwahl_Fenster : public CDlgFlaechenwahl
{
public:
    CDlgFlaechenwahl_Fenster() : CDlgFlaechenwahl(IDS_LIST_WINDOWS_DOORS_TITLE) {}

protected:
    // By storey the selected entries are storeys: each gives its candidate planes.
    void Uebernimm() override;
    void Zeige() override;
    void SetzeKnoepfe() override;
    void FuelleListe() override;
    // The storeys of the candidates, one entry for each run of planes of one storey.
    void FuelleGeschossListe();
    void OnProjekt() { LeereListe(); }
    void OnGeschoss() { FuelleGeschossListe(); }
    void OnWand() { FuelleListe(); }
    DECLARE_MESSAGE_MAP()
};
