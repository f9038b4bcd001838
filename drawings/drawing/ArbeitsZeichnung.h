// CArbeitsZeichnung: a drawing, the graphic objects that one area shows of the building model. It
// stores only the model objects it is about (its six subject lists); its object lists are rebuilt
// from the model while the sheet asks for a rebuild: the build list, the dimensions taken out of it,
// the display list that the area's layer, storey and display filters let through (what gets
// painted), and the visible edges of hidden-line removal.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "core/query/QueryExpression.h"
#include "core/store/DataBaseObject.h"
#include "geometry/Rect2D.h"
#include "graphics/layers/Layer.h"
#include "model/drawings/BezugsListen.h"
#include "platform/base/Array.h"

#include <array>
#include <optional>

class CArbeitsBereich;
class CBereichsBlatt;
class CBereichsTeilblatt;
class CDC;
class CKante;
class CMultiPlane;
class CObjEbene;
class CPaintListe;
class CPunkt;
class CPunkt2D;
class CTraegerFlaeche;
class CWand;
class CZeichnungLegende;

class CArbeitsZeichnung : public CDataBaseObject
{
    DECLARE_SERIAL(CArbeitsZeichnung)
public:
    // Status bits of the objects that the pipeline reads.
    enum : DWORD
    {
        STATUS_AUS = 0x2, // switched off: greyed on screen, never printed
        STATUS_NICHT_GEZEIGT = 0x20,
        STATUS_BLEIBT_VERDECKT = 0x100, // kept whole through hidden-line removal
        STATUS_WIE_MASS = 0x4000        // filtered like a dimension
    };
    // Bits of the area's display-filter word.
    enum : DWORD
    {
        FILTER_LAYER = 0x1,
        FILTER_NICHT_GEZEIGT = 0x2,
        FILTER_GESCHOSSE = 0x4,
        FILTER_AUSGESCHALTETE_HOELZER = 0x8
    };
    // Object kinds of UpdateExclusive and IsArt.
    enum : DWORD
    {
        ART_MASS = 0x1,
        ART_TEXT = 0x2,
        ART_WINKEL = 0x4,
        ART_CAD = 0x8
    };
    // Layers the pipeline knows: hidden-line mode, the layers it hides, and the pen whose objects
    // follow their owner's layer.
    static constexpr int kLayerVerdeckt = 22;
    static constexpr int kErsterVerdeckterLayer = 14;
    static constexpr int kLetzterVerdeckterLayer = 17;
    static constexpr WORD kStiftVomOwnerLayer = 64;
    // Objects owned by an object of this layer pass every storey filter.
    static constexpr int kLayerAlleGeschosse = 21;

    CArbeitsZeichnung();
    CArbeitsZeichnung(const CArbeitsZeichnung&) = delete;
    CArbeitsZeichnung& operator=(const CArbeitsZeichnung&) = delete;
    ~CArbeitsZeichnung() override;

    // Writes version 5 (the plane, storey, member, dormer, trestle and carrier-plane lists); reads
    // versions 1 to 5, another version is a bad schema. Graphic objects are never stored.
    void Serialize(CArchive& ar) override;

    // A new drawing of the same class with the same settings; null for a drawing that cannot be
    // copied.
    virtual CArbeitsZeichnung* Clone() const { return nullptr; }
    // Rebuilds the objects while the area's sheet asks for a rebuild, then the display list; a
    // failure is shown in catch mode and passed on.
    virtual void ForceGO(const CArbeitsBereich* pBereich);
    // Rebuilds only the objects of the kinds (ART_ bits) and keeps all others, the hidden-line
    // result among them; a failure is shown in catch mode and passed on.
    virtual void UpdateExclusive(const CArbeitsBereich* pBereich, DWORD nArten);
    // A drawing that builds its objects itself answers nonzero; the standard build is then skipped.
    virtual BOOL BuildGOEigen(const CArbeitsBereich* pBereich);
    virtual BOOL BuildGOArray(const CArbeitsBereich* pBereich);
    virtual BOOL BuildMassGO(const CArbeitsBereich* pBereich);
    // The kind a drawing gives the areas that show it, by which model objects draw themselves in
    // a plan or an elevation of their own (CBereichsAnsicht::GetZeichnungsArt); 0 leaves the area's
    // id to answer.
    virtual int GetZeichnungsArt() const { return 0; }
    // Writes the drawing's lines into the legend, emptying it first when asked; a drawing without
    // legend lines answers 0.
    virtual BOOL FillLegende(CZeichnungLegende* /*pLegende*/, BOOL /*bLeeren*/) { return 0; }
    // The rough-length lines of the first member: its first piece, each further piece and the total
    // (one line for a member of one piece, none without pieces), each formatted into sZeile; TRUE.
    virtual BOOL AddRohlaengenLegende(CZeichnungLegende* pLegende, CString& sZeile);
    // Loads the drawing's title into the text and answers whether it is to be used.
    virtual BOOL GetTitelID(CString& /*sTitel*/) { return FALSE; }
    // Paints the display list: on screen the switched-off objects first, underneath the others;
    // printed, never. A failing object is shown in catch mode and skipped; a failing rebuild is
    // passed on.
    virtual BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC);
    // A drawing of fixed scale sets the sheet's zoom to show it; none has one so far.
    virtual BOOL HatFestenMassstab() const { return FALSE; }
    virtual double GetFestenMassstab() const { return -1.0; }
    // The extent of the display list in the area, the standard rectangle when it has none; TRUE.
    virtual BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect);
    // Lets the drawing arrange itself in the area of the sheet before it is shown (nModus is the
    // caller's variant); TRUE.
    virtual BOOL Platziere(CBereichsBlatt* /*pBlatt*/, CArbeitsBereich* /*pBereich*/, int /*nModus*/)
    {
        return TRUE;
    }
    // Drawings whose main area's margin the sheet sets when the legend is switched on or off.
    virtual BOOL IsRandZeichnung() const { return FALSE; }
    // The drawings of the extra areas and of walls.
    virtual BOOL IsLegende() const { return FALSE; }
    virtual BOOL IsIcon() const { return FALSE; }
    virtual BOOL IsBeschriftung() const { return FALSE; }
    virtual BOOL IsWandZeichnung() const { return FALSE; }
    // The top-view icon, which draws curved dormers as lines, and the dormer drawing, which draws
    // the dormers' own bodies.
    virtual BOOL IsDraufsichtIcon() const { return FALSE; }
    virtual BOOL IsGaupenZeichnung() const { return FALSE; }
    // Whether the drawing shows the building in 3D.
    virtual BOOL Is3DZeichnung() const { return FALSE; }
    // Turns the area's view onto what the drawing shows; the plain drawing leaves it as it is. TRUE.
    virtual BOOL RichteAnsichtAus(CArbeitsBereich& /*bereich*/) const { return TRUE; }
    // ---- The OpenGL display list (ArbeitsZeichnungGL.cpp), in the sheet's current context.
    // Compiles the display list's faces, textured and ordered for transparency, once until
    // LoescheGLListe; TRUE.
    virtual BOOL BuildGLListe(const CArbeitsBereich* pBereich);
    // Replays the compiled list; nothing before the first compilation. TRUE.
    virtual BOOL DrawGLListe(const CArbeitsBereich* pBereich);
    // Deletes the list; the next BuildGLListe compiles anew.
    void LoescheGLListe();
    BOOL IsGLNeu() const { return m_bGLNeu; }
    // The build list through the area's filters into the display list.
    virtual void UpdateAnzeige(const CArbeitsBereich* pBereich);
    // The window of a drawing without extent.
    virtual void GetStandardRect(CRect2D& rect) const;
    // The picture that the rendering export leaves in the folder of path kind 11.
    static constexpr LPCTSTR kRenderBild = "pov_tmp.bmp";
    static constexpr int kRenderBildPfad = 11;

    // The storey a ground-plan drawing dimensions, which it stores with its storey list; null for
    // other drawings.
    virtual CGeschoss* GetMassGeschoss() const { return nullptr; }

    // Whether the object is of one of the kinds (ART_ bits).
    static BOOL IsArt(const CGraphObj* pObjekt, DWORD nArten);
    // The run-time class of the dimension objects, which the graphic objects install once they
    // have them; until then no object is a dimension.
    static void SetMassKlasse(const CRuntimeClass* pKlasse) { s_pMassKlasse = pKlasse; }
    static const CRuntimeClass* GetMassKlasse() { return s_pMassKlasse; }
    // The same for the texts of the project store, which the graphic objects install once they have
    // them; until then the store holds none.
    static void SetDBTextKlasse(const CRuntimeClass* pKlasse) { s_pDBTextKlasse = pKlasse; }
    static const CRuntimeClass* GetDBTextKlasse() { return s_pDBTextKlasse; }

    // Model objects enter the drawing here: the object's own build puts its graphic objects into
    // the target (the build list when null); an object that builds none goes in itself.
    void AddGO(const CArbeitsBereich* pBereich, CGraphObj* pObjekt, CGraphObjArray* pGO = nullptr);
    // Appends a dimension object to the dimension list; nothing for null.
    void AddMass(CGraphObj* pMass);

    // ---- Groups of model objects (ArbeitsZeichnungAdd.cpp). Each adds through AddGO into pGO, the build
    // list when null, and answers whether it added anything; a drawing class may replace one group.
    // A group that meets a failure ends there and answers FALSE: the drawing's other groups are
    // still built, so that one broken object does not empty the drawing.
    // With an owner given, only the objects on that carrier plane, of that storey or of that owner.
    // Members of one kind, with pTraeger those whose position's first owner it is.
    virtual BOOL AddHoelzer(UINT nKennung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                            const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddSparren(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                            const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddFreieHoelzer(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                 const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddKnaggen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                            const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddWandHoelzer(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddPfetten(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                            const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddZangen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                           const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddGratsparren(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddKehlbohlen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                               const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddSchwellen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                              const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddRiegel(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                           const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddStreben(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                            const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddKopfbaender(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddBalken(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                           const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddRandbalken(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                               const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddFreieBalken(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                const CTraegerFlaeche* pTraeger = nullptr);
    virtual BOOL AddUnterzug(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                             const CGeschoss* pGeschoss = nullptr);
    // The roof-ground storey's own ground-plan graphics.
    virtual BOOL AddGeschoss(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    // Every roof carrier plane but kind 3 (tie-beam planes in pen 8 on layer 70 except in icons),
    // then the dormers; with pTF only the plane of its number. Failures answer 0.
    virtual BOOL AddDachflaechen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                 const CTraegerFlaeche* pTF = nullptr);
    // A new face object per roof carrier plane appended directly, then the dormers.
    virtual BOOL AddDachflaechenGO(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddDachflaechenObjekte(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddDachflaechenListen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddGaupen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddFenster(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                            const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddKamine(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                           const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddZangenWechsel(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                  const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddTeilungsPunkte(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                   const CTraegerFlaeche* pTF = nullptr);
    virtual BOOL AddSonstigeFlaechen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddWandflaechen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddBoeden(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                           const CGeschoss* pGeschoss = nullptr);
    virtual BOOL AddBodenPlatten(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr,
                                 const CGeschoss* pGeschoss = nullptr);
    virtual BOOL AddWandPlatten(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddStrebenBoecke(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    // One layer of a wall side; outside the wall's layer range TRUE and nothing added.
    virtual BOOL AddSchicht(const CArbeitsBereich* pBereich, CWand* pWandSeite, int nSchicht,
                            CGraphObjArray* pGO = nullptr);
    virtual BOOL AddSchichten(const CArbeitsBereich* pBereich, CWand* pWandSeite,
                              CGraphObjArray* pGO = nullptr);
    // The straps' metal parts always into the build list; with nNummer only that part's straps.
    virtual BOOL AddBlech(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr, int nNummer = 0);
    virtual BOOL AddFachwerkZeichenWaende(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddGeschossObjekte(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddCadObjekte(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddDXF(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    virtual BOOL AddDDS(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);
    // The query variants: members with a body, trimmers and division points matching the query.
    virtual BOOL AddHoelzerAbfrage(const CArbeitsBereich* pBereich, CQueryExpressionPTR& abfrage,
                                   CGraphObjArray* pGO = nullptr);
    virtual BOOL AddWechselAbfrage(const CArbeitsBereich* pBereich, CQueryExpressionPTR& abfrage,
                                   CGraphObjArray* pGO = nullptr);
    virtual BOOL AddTeilungsPunkteAbfrage(const CArbeitsBereich* pBereich, CQueryExpressionPTR& abfrage,
                                          CGraphObjArray* pGO = nullptr);
    // Everything, in the fixed order; the roof's groups only while a roof is present. Answers 0.
    virtual BOOL AddAlles(const CArbeitsBereich* pBereich, CGraphObjArray* pGO = nullptr);

    // ---- Construction services (ArbeitsZeichnungKonstruktion.cpp): bodies and edges cut at planes
    // derived from the area's view; what remains enters pGO (the build list when null) as new
    // edges owned by pObjekt, kept through hidden-line removal with bBehalten.
    // The body within the window p1-p2 of drawing coordinates: the owner itself when the window
    // holds the whole body, nothing (FALSE) when they do not overlap, else the clipped edges.
    BOOL AddKoerperGeclippt(const CArbeitsBereich* pBereich, const CPunkt2D& p1, const CPunkt2D& p2,
                            CGraphObjArray* pGO, CMultiPlane* pKoerper, CGraphObj* pObjekt, BOOL bBehalten);
    // The part of the body left of drawing x, respectively at or above drawing y.
    BOOL AddKantenBisX(const CArbeitsBereich* pBereich, CGraphObjArray* pGO, CMultiPlane* pKoerper,
                       const double& x, CGraphObj* pObjekt, BOOL bBehalten);
    BOOL AddKantenAbY(const CArbeitsBereich* pBereich, CGraphObjArray* pGO, CMultiPlane* pKoerper,
                      const double& y, CGraphObj* pObjekt, BOOL bBehalten);
    // The same for a member's body, head bodies and drillings.
    BOOL AddHolzKantenBisX(const CArbeitsBereich* pBereich, CGraphObjArray* pGO, const double& x,
                           CHolz* pHolz, BOOL bBehalten);
    BOOL AddHolzKantenAbY(const CArbeitsBereich* pBereich, CGraphObjArray* pGO, const double& y, CHolz* pHolz,
                          BOOL bBehalten);
    // The edges of the source's objects cut by each plane in turn (the negative side cut away),
    // owned by their objects' topmost owners; failures end it silently.
    void SchneideAnEbenen(const CArbeitsBereich* pBereich, const Feld_Ptr<CObjEbene>& ebenen,
                          CGraphObjArray* pQuelle, CGraphObjArray* pGO);
    // The edge with distances a (start) and b (end) to a plane, cut where it crosses the plane:
    // the end moves there when a > 0, else the start when b > 0. FALSE, with the result untouched,
    // when the distances are equal within the tolerance.
    static BOOL SchneideKante(const CKante& kante, double a, double b, CKante& ergebnis);
    // The edge-end points of the body that lie on no loop of its faces of the given kinds.
    static void SammleKoerperPunkte(CMultiPlane* pKoerper, const CArray<WORD>& flaechenArten,
                                    CArray<CPunkt>& punkte);
    // The edges of the source within the area's window (its own with BEREICH_CLIP, else the
    // sheet's visible part) into the target, with their pen, layer and bit 0x1000.
    BOOL ClipKantenAufSichtbereich(const CArbeitsBereich* pBereich, CGraphObjArray* pQuelle,
                                   CGraphObjArray* pZiel);

    // The area of the active sheet that shows this drawing; null without an active sheet or when
    // none of its areas shows it.
    CArbeitsBereich* GetBereich() const;
    // The view kind of that area; 0 when the drawing is not shown on the active sheet.
    int GetAnsichtsArt() const;

    // The drawing this one refers to (a legend or icon to the drawing it explains), not owned; the
    // sheet links it, and it is cleared when the area that shows this drawing is deactivated.
    CArbeitsZeichnung* GetBezugsZeichnung() const { return m_pBezugsZeichnung; }
    void SetBezugsZeichnung(CArbeitsZeichnung* pZeichnung) { m_pBezugsZeichnung = pZeichnung; }
    // The view kind of the active sheet's area that shows the linked drawing; 0 without a link.
    int GetBezugsAnsichtsArt() const { return m_pBezugsZeichnung ? m_pBezugsZeichnung->GetAnsichtsArt() : 0; }

    // The subject lists: what the drawing is about. Each entry goes to the area id of the area
    // that shows the drawing too.
    void MerkeHolz(CHolz* pHolz) { Merke(&CBezugsListen::m_Hoelzer, pHolz); }
    void MerkeGaupe(CGaupe* pGaupe) { Merke(&CBezugsListen::m_Gaupen, pGaupe); }
    void MerkeStrebenBock(CStrebenBock* pBock) { Merke(&CBezugsListen::m_StrebenBoecke, pBock); }
    void MerkeTraegerFlaeche(CTraegerFlaeche* pFlaeche)
    {
        Merke(&CBezugsListen::m_TraegerFlaechen, pFlaeche);
    }
    void MerkeEbene(CObjEbene* pEbene) { Merke(&CBezugsListen::m_Ebenen, pEbene); }
    void MerkeGeschoss(CGeschoss* pGeschoss) { Merke(&CBezugsListen::m_Geschosse, pGeschoss); }
    // Empties the six subject lists, and those of the showing area's id.
    void ResetGO();
    // The other drawing's subject lists in place of these; what Clone copies.
    void UebernimmBezuege(const CArbeitsZeichnung& other);
    const CBezugsListen& GetBezuege() const { return m_Bezuege; }
    // A new drawing of the class T with this drawing's subject lists: what every drawing kind gives
    // as its copy, so that a placed copy keeps its kind and its subjects.
    template <class T> T* KopieMitBezuegen() const
    {
        T* pKopie = new T;
        pKopie->UebernimmBezuege(*this);
        return pKopie;
    }

    const CGraphObjArray& GetGOListe() const { return m_GOListe; }
    // Whoever changes the build list here has the next paint filter it anew.
    CGraphObjArray& GetGOListe()
    {
        VerwirfAnzeige();
        return m_GOListe;
    }
    const CGraphObjArray& GetAnzeigeListe() const { return m_AnzeigeListe; }
    const CGraphObjArray& GetMassListe() const { return m_MassListe; }
    const CGraphObjArray& GetVerdecktListe() const { return m_VerdecktListe; }

protected:
    // The subject lists for the stored forms of drawings that kept one of them themselves.
    CBezugsListen& GetBezuegeZumLesen() { return m_Bezuege; }

    short m_nBuildStatus = 0;
    BOOL m_bGLNeu = 1;
    unsigned m_nGLListe = 0;

private:
    template <class T> void Merke(Feld_Ptr<T> CBezugsListen::*pListe, T* pObjekt)
    {
        (m_Bezuege.*pListe).Add(pObjekt);
        if (CBezugsListen* pBereichsListen = GetBereichsBezuege())
            (pBereichsListen->*pListe).Add(pObjekt);
    }
    CBezugsListen* GetBereichsBezuege() const;

    // Moves the dimensions of the build list to the dimension list and drops the angle
    // dimensions, whose reconciliation with the project keeps them apart from the drawing; an
    // object that fails the test stays.
    void SortiereMasseAus();
    // The layer filter from the build list into the display list; in hidden-line mode layers 14 to
    // 17 are off for its duration.
    void FiltereLayer(const CArbeitsBereich& bereich);
    bool LaesstLayerDurch(const CArbeitsBereich& bereich, const CGraphObj& objekt) const;
    // The storey filters of the display list: the storeys selected in the storey bar, and those
    // stored with the drawing placed on a layout section.
    void FiltereGeschossLeiste();
    void FiltereTeilblattGeschosse(const CArbeitsBereich& bereich);
    // Keeps the objects whose topmost owner lies on layer 21 or belongs to one of the storeys; an
    // empty storey list keeps all.
    void FiltereGeschosse(const CRefObjectArray<CGeschoss>& geschosse);
    // Hidden-line mode: the faces shown give way to their visible edges, computed anew while the
    // sheet asks for a rebuild; texts, dimensions and objects kept whole stay.
    void ZeigeVerdeckt(const CArbeitsBereich& bereich);
    // Render-picture mode: the pictures alone stay; false when the list holds none.
    bool BehaltNurBilder();
    // Prints the picture that the rendering export left, over the sheet's visible part.
    void DruckeRenderBild(const CArbeitsBereich& bereich, CDC* pDC) const;
    void PaintObjekte(const CArbeitsBereich* pBereich, CDC* pDC, bool bAusgeschaltete) const;

    // What the display list was filtered with. A paint keeps the list while they are unchanged and
    // the build list was not touched; an update of the sheet rebuilds through ForceGO. The storey
    // bar's selection lies outside the drawing's sight, so an area that follows it has none.
    struct SAnzeigeEingaben
    {
        const CArbeitsBereich* pBereich = nullptr;
        DWORD dwFilter = 0;
        DWORD dwFlags = 0;
        std::array<DWORD, CLayer::kAnzahl> layer{};
        const CBereichsTeilblatt* pTeilblatt = nullptr;
        int nAusgeschalteteHoelzer = 0;
        BOOL bRenderBild = FALSE;
        bool bVerdecktRechner = false;
        bool operator==(const SAnzeigeEingaben&) const = default;
    };
    static std::optional<SAnzeigeEingaben> AnzeigeEingaben(const CArbeitsBereich* pBereich);
    bool IsAnzeigeAktuell(const CArbeitsBereich* pBereich) const;
    // The next paint filters the display list anew, and the screen's paint list goes with it.
    void VerwirfAnzeige();

    static const CRuntimeClass* s_pMassKlasse;
    static const CRuntimeClass* s_pDBTextKlasse;

    CGraphObjArray m_GOListe;
    CGraphObjArray m_AnzeigeListe;
    CGraphObjArray m_MassListe;
    CGraphObjArray m_VerdecktListe;
    std::optional<SAnzeigeEingaben> m_GefiltertMit;
    // The display list as the screen paints it, made at its first paint (PaintListe.h).
    mutable std::unique_ptr<CPaintListe> m_pPaintListe;
    CBezugsListen m_Bezuege;
    CPtr<CArbeitsZeichnung> m_pBezugsZeichnung;
    // The planes read from the old stored form, which the plane list only points to.
    CRefObjectArray<CObjEbene> m_AlteEbenen{0};
};
DECLARE_RUNTIME_CLASS_OF(CArbeitsZeichnung)

// The persistent base of the drawings that keep a version word of their own; it adds nothing else.
class CArbeitsZeichnung_mit_Serialize : public CArbeitsZeichnung
{
    DECLARE_SERIAL(CArbeitsZeichnung_mit_Serialize)
public:
    // The drawing, then version word 1; another version is a bad schema.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CArbeitsZeichnung_mit_Serialize)
