// CTeilblatt: a section of one page of the arrangement of construction drawings: a rectangle of the
// page with a frame that the user moves and resizes, the placed drawings it holds and, while the
// layout sheet shows its page, one work area per placed drawing fitted into the rectangle. It holds
// the scale shared by its reference drawing and the drawings coupled to it, and its orientation: a
// vertical section shows its drawings turned by a quarter turn. Sections live in the project store;
// their areas belong to the layout sheet, which tells them when it lets its areas go. A failure of
// their operations goes on to the command that asked for them.
#pragma once

#include "core/RefObjectList.h"
#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsTeilblatt.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Rect2D.h"
#include "sheets/layout/ZeichnungsID.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CArbeitsBlatt;
class CTeilblatt;

// The frame of a section on the layout sheet; selecting it or moving its frame reaches the section.
class CRahmenBereich : public CArbeitsBereich
{
public:
    static constexpr int kAnsichtsArt = 2001;
    // The frame shows a drawing of its own, which draws nothing yet.
    explicit CRahmenBereich(CBereichsBlatt* pBlatt);
    void OnSetSelected(BOOL bSelected) override;
    void OnRahmenGeaendert() override;

    CPtr<CTeilblatt> m_pTeilblatt;

private:
    CRefPointer<CArbeitsZeichnung> m_pRahmenZeichnung;
};

class CTeilblatt : public CDataBaseObject, public CBereichsTeilblatt
{
    DECLARE_SERIAL(CTeilblatt)
public:
    static constexpr WORD kVersion = 4;
    // A frame area: drawn on screen, resizable, the keyboard rotation's bit, active, zoomed.
    static constexpr DWORD kRahmenFlags = 0x140004A;
    // A single placed drawing reaches this much nearer the page's right side.
    static constexpr double kEinzelRechts = -0.075;
    // How far inside the page a free section stays.
    static constexpr double kSeitenAbstand = 0.001;
    // The edge values of the areas: left, bottom, right, top.
    using Raender = std::array<CArbeitsBereich::Rand, 4>;

    // On no page, with the rectangle (0, 0)-(100, 100); in the project store.
    CTeilblatt();
    // On the page with the rectangle; in the project store.
    CTeilblatt(int nSeite, const CRect2D& rechteck);
    ~CTeilblatt() override;

    void Serialize(CArchive& ar) override;

    // Makes the frame area for the active sheet (the caller adds it to the sheet); its orientation
    // follows from its shape the first time.
    virtual CArbeitsBereich* GetZVArbeitsBereich(DWORD dwFlags);
    // Builds one work area per placed drawing on the active sheet; a selected empty section first
    // adopts every placed drawing that has no section yet.
    virtual void MacheZeichnungsbereich();

    void Setze_Bezugsbereich_im_Blatt_ZV();
    void OnSetSelected(BOOL bSelect);
    // The placed drawings leave the project store with their areas; the frame stays.
    void RemoveZeichnungen();
    // As RemoveZeichnungen; with bRahmen the frame area leaves the sheet too.
    void Zeichnungen_Loeschen(BOOL bRahmen);
    // Asks for the scale when none is given; the reference drawing and the coupled ones take it.
    void EditMassStab(const Double* pMassstab);
    // "Scale" with the value to edit, over the layout sheet; FALSE when cancelled.
    virtual BOOL FrageMassstab(Double& massstab);
    // The section's own scale, else the given one, when either is set.
    void SetzeMassstab(const Double& massstab);
    void SetzeBereichsbezuege();
    // The rectangle from the frame, then the areas built anew.
    void Aktualisiere();
    // A quarter turn about the rectangle's centre.
    void GetDrehung(CAffineAbbildung& drehung) const;
    CArbeitsBereich* FindeBereich(const CBereichsID& id) const;
    CArbeitsZeichnung* FindeZeichnung(const CString& klassenName) const;
    int GetGeschosse(CRefObjectArray<CGeschoss>& geschosse,
                     const CArbeitsZeichnung* pZeichnung) const override;
    // The sheet lets its areas go: the section forgets those it showed there.
    void VergissBereiche(const CArbeitsBlatt* pBlatt);

    // The index of the reference drawing (the first placed drawing with the reference flag), -1 for none.
    int GetBezugsIndex() const;
    // An area edge value combined with the stored one of the same edge for the extent
    // (CRandAbstand::Addiere).
    static CArbeitsBereich::Rand Kombiniere(CArbeitsBereich::Rand e, const CArbeitsBereich::Rand& s,
                                            double dAusdehnung);

    CRahmenBereich* GetRahmen() const { return m_pRahmen; }
    const std::vector<CArbeitsBereich*>& GetBereiche() const { return m_Bereiche; }
    CRefObjectList<CZeichnungs_ID>& GetZeichnungen() { return *m_pZeichnungen; }
    const CRefObjectList<CZeichnungs_ID>& GetZeichnungen() const { return *m_pZeichnungen; }
    BOOL IsVertikal() const { return !m_Ausrichtung.IsUnset() && m_Ausrichtung.m_Value == 1; }

    CRect2D m_Rechteck{0.0, 0.0, 100.0, 100.0};
    Int m_Ausrichtung;
    Double m_Massstab;
    int m_nSeite = 0;
    BOOL m_bSelected = FALSE;

private:
    CArbeitsBlatt* Blatt() const;
    // The areas leave the sheet; with the frame, the frame too.
    void NimmBereicheVomBlatt(BOOL bRahmen);
    CArbeitsBereich* MacheBereich(CArbeitsBlatt& blatt, CZeichnungs_ID& zid) const;

    // The sheet that shows the frame and the areas, and owns them.
    CArbeitsBlatt* m_pBereichsBlatt = nullptr;
    CRahmenBereich* m_pRahmen = nullptr;
    CRefPointer<CRefObjectList<CZeichnungs_ID>> m_pZeichnungen{new CRefObjectList<CZeichnungs_ID>};
    std::vector<CArbeitsBereich*> m_Bereiche;
};
DECLARE_RUNTIME_CLASS_OF(CTeilblatt)

// The section of the active page that is selected; null without a project or without one.
CTeilblatt* GetAktivesTeilblatt();
// The sections of the project on a page (every page for 0), in store order.
std::vector<CTeilblatt*> GetTeilblaetter(int nSeite);
// The pages of the arrangement of construction drawings.
constexpr int kZVSeiten = 6;
// The project's active page, 1 to 6; 1 without a project or for a page outside them.
int GetZVSeite();
// The first section whose placed drawings hold the drawing.
CTeilblatt* FindeTeilblatt(const CArbeitsZeichnung* pZeichnung);
