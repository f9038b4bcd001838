// CGraphObj: the drawable object. Every graphic object and, through CDataBaseObject, every stored
// model object derives from it, so that anything can be drawn, picked, highlighted and put on a
// layer. Its display data (CGraphObjDaten) is made on first use; pen, layer and status are
// inherited along the chain of owners.
//
// The class lives with the object model because the store and the geometry's stored objects derive
// from it. What needs the drawing side (pens, device contexts, work areas) is defined with the
// graphic objects in graphics/ (GraphObjZeichnen.cpp); its virtual defaults reach that through the
// installed CGraphObjZeichner, so that the object model links no drawing code.
#pragma once

#include "core/GraphObjDaten.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "platform/base/PoolObjekt.h"

#include <cstdint>
#include <memory>
#include <optional>

class CZeichenBereich;
class CBereichsID;
class CDC;
class CGraphObjArray;
class COGLDaten;
class CPunkt;
class CPunkt2D;
class CRect2D;
class CStift;
struct StiftDaten;

class CGraphObj : public CRefObject
{
public:
    CGraphObj() = default;
    // Sets the owner and makes display data with the status and coordinate kind given.
    CGraphObj(CGraphObj* pOwner, DWORD dwStatus, int nKoordinatenArt);
    ~CGraphObj() override;

    // Writes version 10; reads versions 1 to 10, another version is a bad schema.
    void Serialize(CArchive& ar) override;

    virtual BOOL IsSameObject(const CGraphObj* pOther) const { return pOther == this; }
    virtual BOOL IstGoiWinkel() const { return FALSE; }
    virtual CGraphObj* GetGOPunkt() { return nullptr; }
    virtual CGraphObj* GetGOKante() { return nullptr; }
    virtual CGraphObj* GetGOKreis() { return nullptr; }

    // One bit of the status word (a GO_ constant of CGraphObjDaten); the display data is made
    // first. The deselection mark 0x8 has no toggle.
    virtual void SetStatusBit(DWORD dwBit);
    virtual void ClearStatusBit(DWORD dwBit);
    virtual void ToggleStatusBit(DWORD dwBit);

    // The pen and layer used when neither the object nor an owner has one.
    virtual WORD GetDefaultStift() const { return 0; }
    virtual WORD GetDefaultLayer() const { return 1; }
    virtual COGLDaten* GetOGLDaten();
    virtual int HatOGLDarstellung() const { return 0; }
    virtual void DrawOGL(void* /*pParameter*/) {}
    // Whether the object shows in a storey, told whether that storey is the active one; the arrays
    // filter by storeys with it. The base shows in every storey.
    virtual BOOL IstImGeschoss(BOOL /*bAktivesGeschoss*/) const { return TRUE; }
    // A line style of the class's own that replaces its pen record's; none for the base.
    virtual std::optional<int> GetEigenerLinienStil() const { return std::nullopt; }
    // The menu resource of the object's pop-up menu; 0 for none.
    virtual UINT GetKontextMenue() const { return 0; }
    // Whether the object was made for the area (its area id against the area's).
    virtual BOOL IstImBereich(const CZeichenBereich* pBereich) const;
    // Selects the object's pen (Algorithms of the drawing side); false when bStift is false.
    virtual BOOL SelectStift(CDC* pDC, BOOL bStift) const;
    virtual void ResetStift(CDC* pDC) const;

    // Snap geometry into the array; the counts added. A composite answers through its parts.
    virtual WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray);
    virtual WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray);
    virtual WORD SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray);
    virtual WORD SammleKreise(const CZeichenBereich* pBereich, CGraphObjArray* pArray);
    virtual WORD SammleFlaechen(const CZeichenBereich* pBereich, CGraphObjArray* pArray);
    virtual BOOL PasstZu(const CGraphObj*) const { return TRUE; }
    virtual CGraphObj* GetModellObjekt() const { return nullptr; }
    virtual CGraphObj* GetModellObjekt2() const { return nullptr; }
    virtual BOOL IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus);
    // The pick distance; the distance is the largest double when nothing answers.
    virtual BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand);
    virtual BOOL GetAbstand2(const CZeichenBereich*, const CPunkt2D*, double*) { return 0; }
    virtual double GetPickFaktor() const { return 1.0; }
    virtual int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const;
    // Asks for the memory that Paint reads next to be loaded, without waiting for it: a plan's
    // objects lie scattered, so a paint of a long list asks some objects ahead
    // (CGraphObjArray::FuerJedesZumZeichnen). The base asks for where its record and owner lie.
    virtual void LadeZumZeichnenVor() const;
    // The second step, some objects later, when the display record has come: the status, pen and
    // layer it points to.
    void LadeDarstellungVor() const;
    virtual BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect);
    // The parts a composite object answers through; false for none.
    virtual BOOL BuildGOArray(const CZeichenBereich*, CGraphObjArray*) const { return 0; }

    // Inline where the record exists: a paint reads it for every object, from other libraries.
    CGraphObjDaten* GetGraphObjDaten() const
    {
        if (m_pDarstellung && m_pDarstellung->pDaten) [[likely]]
            return m_pDarstellung->pDaten;
        return LegeGraphObjDatenAn();
    }
    void SetStift(WORD wStift);
    // The effective pen: 9999 takes the owner's, at the root the class default; a number of 67 or
    // more other than 9998 gives 0.
    WORD GetStift() const;
    // The effective layer: 9999 takes the owner's, at the root the class default; unbounded.
    WORD GetLayer() const;
    void SetLayer(WORD wLayer);
    // Replaces the status word; answers the one before.
    DWORD SetStatus(DWORD dwStatus);
    DWORD GetStatus() const { return GetGraphObjDaten()->m_Status; }
    // The own status with the owners': visibility (0x80 in the mask) is ANDed along the chain, the
    // other bits ORed. True when the mask meets it. Inline, as the chain's status below: a paint
    // asks both of every object.
    BOOL GetGesamtStatus(DWORD dwMaske) const
    {
        DWORD dwStatus = GetStatus();
        const bool bSichtbarkeit = (dwMaske & CGraphObjDaten::GO_SICHTBAR) != 0;
        for (const CGraphObj* pOwner = GetOwner(); pOwner; pOwner = pOwner->GetOwner())
            dwStatus = bSichtbarkeit ? (dwStatus & pOwner->GetStatus()) : (dwStatus | pOwner->GetStatus());
        return (dwStatus & dwMaske) != 0;
    }
    BOOL IstAbwahl() const { return (GetKettenStatus() & CGraphObjDaten::GO_ABWAHL) != 0; }
    BOOL IstWeiss() const { return (GetKettenStatus() & CGraphObjDaten::GO_WEISS) != 0; }
    // The status words of the object and every owner ORed.
    DWORD GetKettenStatus() const
    {
        DWORD dwStatus = 0;
        for (const CGraphObj* pObjekt = this; pObjekt; pObjekt = pObjekt->GetOwner())
            dwStatus |= pObjekt->GetStatus();
        return dwStatus;
    }

    // The owner and the own pen, layer, status and colour of the source.
    void UebernimmDarstellung(const CGraphObj& quelle);
    void SetOwner(CGraphObj* pOwner);
    // The pointer read as it is: a ternary of it with null would build and drop a registered copy.
    CGraphObj* GetOwner() const
    {
        return m_pDarstellung ? static_cast<CGraphObj*>(m_pDarstellung->pOwner) : nullptr;
    }
    // The topmost owner; the object itself without one.
    CGraphObj* GetRootObjekt() const;
    // Counts the changes of any object's status, pen, layer or owner made through the setters
    // above: what was worked out from the objects' display holds while the count stays.
    static std::uint64_t GetDarstellungsStand() { return s_nDarstellungsStand; }

    // Null when the object has none; both defined with the area id (model/drawings).
    CBereichsID* GetBereichsID() const;
    // Copies into the object's area id, or makes one.
    void SetBereichsID(const CBereichsID& id);
    Feld_Ptr<CDataBaseObject>& GetBezugsObjekte() const { return GetGraphObjDaten()->GetBezugsObjekte(); }
    BOOL IstBezugsObjekt(const CDataBaseObject* pObjekt) const;

    // The link chain of objects picked together; the neighbours of an unlinked object keep their
    // pointers to it.
    void Verknuepfe(CGraphObj* pAnderes);
    void Entknuepfe();
    CGraphObj* GetErstesGlied() const;
    CGraphObj* GetLetztesGlied() const;
    WORD GetGliederAnzahl() const;
    BOOL IstVerknuepftMit(const CGraphObj* pObjekt) const;

    // The drawing side, defined in graphics/GraphObjZeichnen.cpp.
    // Null when the object has no OpenGL data.
    COGLDaten* GetOGLDatenOhneAnlegen() const;
    // The pen record the object is drawn with, highlighted by its status, its class's line style
    // applied last.
    void GetStiftDaten(StiftDaten& daten) const;
    // Adds the object's rectangle to a running bounding rectangle; 0 when it adds none.
    BOOL ErweitereRect(const CZeichenBereich* pBereich, CRect2D* pRect);
    // A position of the object's coordinate kind in the area's drawing or sheet coordinates.
    void GetBereichsPunkt(CPunkt2D* pOut, const CZeichenBereich* pBereich, double x, double y, CDC* pDC) const;
    void GetBlattPunkt(CPunkt2D* pOut, const CZeichenBereich* pBereich, const CPunkt& p, double x, double y,
                       CDC* pDC) const;
    // Copies the source into the object's OpenGL data, made first when there is none.
    void SetOGLDaten(const COGLDaten* pQuelle);
    static CStift* GetAktStift();
    static COLORREF GetAktStiftFarbe(CDC* pDC);
    // Whether a distance in drawing units is below 20 pixels on the area's sheet.
    static BOOL IstImPickAbstand(const CZeichenBereich* pBereich, double dAbstand);

private:
    friend class CGraphObjZeichner;

    // What the object is shown with: its display data, its OpenGL data and the owner it inherits
    // pen, layer and status from. Made on first use, from the object model's pool, so that the
    // many model objects that are never shown themselves carry one empty pointer for all three.
    struct CDarstellung : CPoolObjekt
    {
        CRefPointer<CGraphObjDaten> pDaten;
        CRefPointer<COGLDaten> pOGLDaten;
        CPtr<CGraphObj> pOwner;
    };
    CDarstellung& GetDarstellung() const;
    CGraphObjDaten* LegeGraphObjDatenAn() const;
    static void DarstellungGeaendert() { ++s_nDarstellungsStand; }

    static std::uint64_t s_nDarstellungsStand;

    mutable std::unique_ptr<CDarstellung> m_pDarstellung;
};
// It has no run-time class of its own; its arrays keep a name of their own.
DECLARE_RUNTIME_CLASS_OF_AS(CGraphObj, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(CGraphObj, "CRefObjectArray_CGraphObj")

// The drawing side of the virtual defaults, installed by the graphic objects (graphics/); without
// it nothing is drawn or selected and no object has a rectangle or OpenGL data.
class CGraphObjZeichner
{
public:
    virtual ~CGraphObjZeichner() = default;
    virtual BOOL SelectStift(const CGraphObj& objekt, CDC* pDC, BOOL bStift) = 0;
    virtual void ResetStift(CDC* pDC) = 0;
    // A run of objects painted one after another into the context begins and ends (CStiftFolge).
    virtual void BeginStiftFolge(CDC* pDC) = 0;
    virtual void EndStiftFolge(CDC* pDC) = 0;
    // The union of the parts' rectangles (ErweitereRect from the first to the last).
    virtual BOOL GetRect(const CGraphObjArray& teile, const CZeichenBereich* pBereich, CRect2D* pRect) = 0;
    virtual BOOL IstImBereich(const CGraphObj& objekt, const CZeichenBereich* pBereich) = 0;
    // The object's OpenGL data, made with the defaults when it has none.
    virtual COGLDaten* GetOGLDaten(CGraphObj& objekt) = 0;

    // Installs the drawing side (null: none) and answers the one before.
    static CGraphObjZeichner* Install(CGraphObjZeichner* pZeichner);
    static CGraphObjZeichner* Get();

protected:
    static CRefPointer<COGLDaten>& OGLDatenVon(CGraphObj& objekt)
    {
        return objekt.GetDarstellung().pOGLDaten;
    }
};

// While it lives, the objects that a loop paints one after another into the context select a pen
// only when it changes: between two objects the pen of the one before stays selected, its text
// colour given back. A plan's thousands of edges have a few pens. When it goes, the context gets
// its pen before back. Only for loops whose objects each select their pen before they draw lines.
class CStiftFolge
{
public:
    explicit CStiftFolge(CDC* pDC);
    ~CStiftFolge();
    CStiftFolge(const CStiftFolge&) = delete;
    CStiftFolge& operator=(const CStiftFolge&) = delete;

private:
    CDC* m_pDC;
};
