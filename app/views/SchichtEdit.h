// CSchichtEdit: the layer edit sheet, on which the roof layers are built and the laths and tiles of
// the tile layer are laid out. It works in two modes. In the overview no course is chosen: the layer
// overview drawing and the plain top-view icon show. In the course mode one tile course is current:
// the lath drawing (laths, or the tile grid with its ventilation tiles), its legend and the course
// icon show, and the sheet's edge picker offers the course's tile edges, which the commands align,
// move and switch. A course is chosen through the overview, never straight from another course.
//
// The sheet observes the layered roof bodies it shows (CSchichtEditBase); a change of the tile
// layer asks for one deferred refresh, which brings the bodies and the current course up to date
// before the views are built. The edge moves of a course are recorded by the plane adjuster and
// handed to the roof's carrier planes when the course is left. The lath and tile data dialogs work
// on the sheet's copy of the layer's global data, which the pantile macros also read and write.
#pragma once

#include "app/views/SchichtEditWahl.h"
#include "core/RefPointer.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "model/rooflayers/PfannenKante.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PlaneAdjuster.h"
#include "model/rooflayers/SchichtEditAuswahl.h"
#include "model/rooflayers/SchichtEditBase.h"
#include "sheets/ArbeitsBlatt.h"

#include <memory>

class CCmdUI;
class CLattenZeichnung;
class CPfannenIcon;
class CPfannenSchicht;
class CSchichtZeichnung;
class CTraegerArray;
class CZeichnung3DDraufIcon;

class CSchichtEdit : public CArbeitsBlatt, public CSchichtEditBase
{
    DECLARE_DYNCREATE(CSchichtEdit)
public:
    // The areas: their ids, and their places in the sheet's list.
    static constexpr int kBereichSchichten = 1000;
    static constexpr int kBereichLatten = 1001;
    static constexpr int kBereichLegende = 1002;
    static constexpr int kBereichDraufsicht = 1003;
    static constexpr int kBereichBeschriftung = 1004;
    static constexpr int kBereichPfannenIcon = 1005;
    enum EBereichIndex
    {
        kIndexSchichten = 0,
        kIndexLatten = 1,
        kIndexLegende = 2,
        kIndexDraufsicht = 3,
        kIndexPfannenIcon = 4,
        kIndexBeschriftung = 5
    };
    // The refresh's hint: every view built anew.
    static constexpr LPARAM kHinweisAuffrischen = kHinweisNeuAufbau;

    CSchichtEdit();
    ~CSchichtEdit() override;

    // The sheet's menu, the overview active; the tile layer observed when there is one.
    void OnInitialUpdate() override;
    // The lath drawing's area in the course mode, else the overview's.
    CArbeitsBereich* GetAktiverBereich() const override;

    // Enters the course mode for the course or leaves it for null (the recorded edge moves go to
    // the plane adjuster then). FALSE, changing nothing, when both or neither are set: the sheet
    // never switches from one course straight to another.
    BOOL WaehleLage(CPfannenLage* pLage);
    // A change of the tile layer (at a face of the current course, or as a whole) asks for a refresh.
    void SchichtDachGeaendert(CSchichtDach* pDach, CTraegerFlaeche* pFlaeche) override;
    // The deferred refresh (message 2027): the observed bodies and the current course up to date,
    // the edge picker filled again, then the views with the hint.
    int UpdateBlatt(LPARAM lHint, CObject* pHint) override;
    // A ventilation tile placed at the clicked point while the input mode is on; whether the click
    // was taken.
    int DOnKlick(UINT nFlags, int x, int y) override;

    CPfannenLage* GetAktuelleLage() const { return m_pAktuelleLage; }
    // The tile layer, not made; null without one.
    static CPfannenSchicht* GetPfannenSchicht();
    BOOL IsPfannenZeigen() const { return m_bPfannenZeigen; }
    BOOL IsLueftungsEingabe() const { return m_bLueftungsEingabe; }
    BOOL IsAuffrischenAngefordert() const { return m_bAuffrischen; }
    CPfannenKante* GetGewaehlteKante() const { return m_pGewaehlteKante; }
    // The edge picker changed the selected edge: the selection is drawn again.
    void KanteGewaehlt();
    CPfannenKantenWahl* GetKantenWahl() const { return m_pKantenWahl; }
    CPlaneAdjuster& GetPlaneAdjuster() { return m_PlaneAdjuster; }
    // The copy of the global data the dialogs and the macro reader work on; null before the first.
    PFDataGlobal* GetDialogKopie() const { return m_pDialogKopie; }

    // The pantile macros at the path: a file that cannot be read or written is told ("Pantile
    // macro cannot be loaded." or "... saved.") and changes nothing. Whether it succeeded.
    BOOL LadePfannenMakro(const CString& strPfad);
    BOOL SpeicherePfannenMakro(const CString& strPfad);
    // The file dialog of the macros: open for loading, save otherwise; TRUE with a chosen path.
    virtual BOOL WaehleMakroDatei(BOOL bLaden, CString& strPfad);

protected:
    void DTCB_OnEnd(const CWZBase& tool) override;
    // The edge picker's picks go to its slot.
    void DTCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int nExtra) override;
    int DOnDestroy() override;
    // Undo (Ctrl+Z): the carrier planes moved since the sheet began take their outlines back.
    int DOnUndo(UINT nId) override;

    void OnDachaufbauAlle();
    BOOL OnDachaufbauWahl(UINT nId);
    void OnAllgemeineDaten();
    void OnGesamtteilung();
    void OnMakroLaden();
    void OnMakroSpeichern();
    void OnLageWaehlen();
    void OnEinzelteilung();
    void OnZuruecksetzen();
    void OnAusrichten();
    void OnRandpfannen();
    BOOL OnVerschieben(UINT nId);
    void OnPfannenZeigen();
    void OnLueftungsziegelNeu();
    void OnLueftungsziegelLoeschen();
    void OnUpdateBefehl(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // What the lath and tile data read of the sheet while it is the active sheet.
    class CAuswahl : public CSchichtEditAuswahl
    {
    public:
        explicit CAuswahl(CSchichtEdit& blatt) : m_Blatt(blatt) {}
        CPfannenLage* GetAktuelleLage() const override;
        bool IstAktiv() const override;
        void SetzePfannenSchicht(CPfannenSchicht* pSchicht) const override;
        CSchichtEditBase* GetAktivesBlatt() const override;

    private:
        CSchichtEdit& m_Blatt;
    };

    // Whether the command is enabled, and checked.
    bool IstFrei(UINT nId) const;
    bool IstMarkiert(UINT nId) const;
    // The refresh through message 2027, once while one is pending.
    void FordereAuffrischenAn();
    // The dialog copy anew from the tile layer's global data, blank without them.
    void NeueDialogKopie();
    // The edge picker emptied and paused, or given the current course's edges and started again.
    void KantenWahlRuhen();
    void KantenWahlFortsetzen();
    // The face pick of the course (34188) or of the planes of the roof build-up (34133, 34134).
    void StarteFlaechenWahl(UINT nId, CTraegerMultiPlane* pKoerper, int nFlag);
    void LageGewaehlt(const CWZBase& tool);
    void DachaufbauFlaechenGewaehlt(const CWZBase& tool);
    void LueftungsziegelGewaehlt(const CWZBase& tool);
    // Every view rebuilt and the document marked modified.
    void Geaendert();

    CRefPointer<CSchichtZeichnung> m_pSchichtZeichnung;
    CRefPointer<CLattenZeichnung> m_pLattenZeichnung;
    CRefPointer<CZeichnungLegende> m_pLegende;
    CRefPointer<CZeichnung3DDraufIcon> m_pDraufsicht;
    CRefPointer<CPfannenIcon> m_pPfannenIcon;
    BOOL m_bPfannenZeigen = TRUE;
    BOOL m_bAuffrischen = FALSE;
    BOOL m_bLueftungsEingabe = FALSE;
    CPtr<CPfannenLage> m_pAktuelleLage;
    // The edge picker, held by the sheet's tool list while it runs.
    CRefPointer<CPfannenKantenWahl> m_pKantenWahl;
    // The tile edge picked last; it lets go when the edge goes with a rebuild of the faces.
    CPtr<CPfannenKante> m_pGewaehlteKante;
    CPlaneAdjuster m_PlaneAdjuster;
    CRefPointer<PFDataGlobal> m_pDialogKopie;
    // The data the course dialog of the current course edits while it is open.
    CRefPointer<PFDataLage> m_pLagenDaten;
    CAuswahl m_Auswahl{*this};
    CScopedInstall<CSchichtEditAuswahl> m_AuswahlInstalliert{&m_Auswahl};
};
