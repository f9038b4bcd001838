// CArbeitsZeichnung: a drawing, the graphic objects that one area shows of the building model. It
// stores only the model objects it is about (its six subject lists); its object lists are rebuilt
// from the model while the sheet asks for a rebuild: the build list, the dimensions taken out of it,
// the display list that the area's layer, storey and display filters let through (what gets
// painted), and the visible edges of hidden-line removal.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/Rect2D.h"
#include "model/drawings/BezugsListen.h"

class CArbeitsBereich;
class CDC;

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
    // Drawings whose main area's margin the sheet sets when the legend is switched on or off.
    virtual BOOL IsRandZeichnung() const { return FALSE; }
    // The drawings of the extra areas and of walls.
    virtual BOOL IsLegende() const { return FALSE; }
    virtual BOOL IsIcon() const { return FALSE; }
    virtual BOOL IsBeschriftung() const { return FALSE; }
    virtual BOOL IsWandZeichnung() const { return FALSE; }
    // The build list through the area's filters into the display list.
    virtual void UpdateAnzeige(const CArbeitsBereich* pBereich);
    // The window of a drawing without extent.
    virtual void GetStandardRect(CRect2D& rect) const;
    // The storey a ground-plan drawing dimensions, which it stores with its storey list; null for
    // other drawings.
    virtual CGeschoss* GetMassGeschoss() const { return nullptr; }

    // Whether the object is of one of the kinds (ART_ bits).
    static BOOL IsArt(const CGraphObj* pObjekt, DWORD nArten);
    // The run-time class of the dimension objects, which the graphic objects install once they
    // have them; until then no object is a dimension.
    static void SetMassKlasse(const CRuntimeClass* pKlasse) { s_pMassKlasse = pKlasse; }

    // Model objects enter the drawing here: the object's own build puts its graphic objects into
    // the target (the build list when null); an object that builds none goes in itself.
    void AddGO(const CArbeitsBereich* pBereich, CGraphObj* pObjekt, CGraphObjArray* pGO = nullptr);
    // Appends a dimension object to the dimension list; nothing for null.
    void AddMass(CGraphObj* pMass);

    // The subject lists: what the drawing is about.
    void MerkeHolz(CHolz* pHolz) { m_Bezuege.m_Hoelzer.Add(pHolz); }
    void MerkeGaupe(CGaupe* pGaupe) { m_Bezuege.m_Gaupen.Add(pGaupe); }
    void MerkeStrebenBock(CStrebenBock* pBock) { m_Bezuege.m_StrebenBoecke.Add(pBock); }
    void MerkeTraegerFlaeche(CTraegerFlaeche* pFlaeche) { m_Bezuege.m_TraegerFlaechen.Add(pFlaeche); }
    void MerkeEbene(CObjEbene* pEbene) { m_Bezuege.m_Ebenen.Add(pEbene); }
    void MerkeGeschoss(CGeschoss* pGeschoss) { m_Bezuege.m_Geschosse.Add(pGeschoss); }
    // Empties the six subject lists.
    void ResetGO() { m_Bezuege.RemoveAllObjects(); }
    // The other drawing's subject lists in place of these; what Clone copies.
    void UebernimmBezuege(const CArbeitsZeichnung& other) { m_Bezuege = other.m_Bezuege; }
    const CBezugsListen& GetBezuege() const { return m_Bezuege; }

    const CGraphObjArray& GetGOListe() const { return m_GOListe; }
    CGraphObjArray& GetGOListe() { return m_GOListe; }
    const CGraphObjArray& GetAnzeigeListe() const { return m_AnzeigeListe; }
    const CGraphObjArray& GetMassListe() const { return m_MassListe; }
    const CGraphObjArray& GetVerdecktListe() const { return m_VerdecktListe; }

protected:
    short m_nBuildStatus = 0;

private:
    // Moves the dimensions of the build list to the dimension list and drops the angle
    // dimensions, whose reconciliation with the project keeps them apart from the drawing; an
    // object that fails the test stays.
    void SortiereMasseAus();
    // The layer filter from the build list into the display list; in hidden-line mode layers 14 to
    // 17 are off for its duration.
    void FiltereLayer(const CArbeitsBereich& bereich);
    bool LaesstLayerDurch(const CArbeitsBereich& bereich, const CGraphObj& objekt) const;
    // Hidden-line mode: the faces shown give way to their visible edges, computed anew while the
    // sheet asks for a rebuild; texts, dimensions and objects kept whole stay.
    void ZeigeVerdeckt(const CArbeitsBereich& bereich);
    void PaintObjekte(const CArbeitsBereich* pBereich, CDC* pDC, bool bAusgeschaltete) const;

    static const CRuntimeClass* s_pMassKlasse;

    CGraphObjArray m_GOListe;
    CGraphObjArray m_AnzeigeListe;
    CGraphObjArray m_MassListe;
    CGraphObjArray m_VerdecktListe;
    CBezugsListen m_Bezuege;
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
