// CGeschoss: one storey of the building. It owns the ground plans entered on it, its floors, its
// wall heights, its floor layer set, the names of the wall types offered for new walls, the CAD
// objects drawn on it, stair bodies, floor-plate carrier arrays and the model edges of a height
// section. It numbers the house sides of its ground plans one after the other and removes sides,
// ground plans and floors in cascade. One storey of each project is the roof-ground storey, whose
// ground plans carry the roof planes.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/curves/Kurve.h"
#include "model/groundplan/GeschossBoeden.h"
#include "platform/base/String.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CAbbildung;
class CAffineAbbildung;
class CBoden;
class CDachKoerper;
class CBodenplatten_Traegerflaeche_Array;
class CBodenschichten;
class CFlaeche;
class CGOCadObj;
class CGraphObjArray;
class CGaupe;
class CHausGrund;
class CInnenWand;
class CSchichten;
class CTraegerFlaeche;
class CTraegerMultiPlane;
class CTreppenMultiPlane;
class CWand;
class CWandFlaeche;
class CWandKante;
class CWandhoehe;

using CWandFlaechenListe = CRefObjectArray<CWandFlaeche>;
using CWandKantenKette = CRefObjectArray<CWandKante>;

class CGeschoss : public CDataBaseObject
{
    DECLARE_SERIAL(CGeschoss)
public:
    // Where a wall is among the storey's sides: the index of the ground plan and of the side in it,
    // and for a side of a dormer on one of its roof planes the dormer too, the index then counting
    // in the dormer. Index 0 when not found.
    struct CSeitenFund
    {
        int nHausGrund = 0;
        int nSeite = 0;
        // The dormer, as the ground plan of its own that it is.
        CHausGrund* pGaupe = nullptr;
    };

    CGeschoss();
    // The storey of a record: its name and heights, each set; the roof-ground storey when the name
    // is the language's name of it.
    CGeschoss(const CString& name, double dUntereHoehe, double dDeckenstaerke, double dWandhoehe,
              double dInnenwandhoehe);
    // A copy with copies of the ground plans and floors, sharing the model edges. A failure
    // reaches the caller, and the half-made copy is gone with the constructor.
    CGeschoss(const CGeschoss& quelle);
    ~CGeschoss() override;
    CGeschoss& operator=(const CGeschoss&) = delete;

    // Stored in version 16; versions 1 to 16 are read.
    void Serialize(CArchive& ar) override;
    virtual BOOL IsBinderGeschoss() const { return FALSE; }

    // ----- Queries (collections append and answer the array's count)
    CString GetName() const { return m_Name; }
    BOOL IsDachgrund() const { return m_bDachgrund; }
    int GetHausGruende(CRefObjectArray<CHausGrund>& hausGruende) const;
    CHausGrund* GetHausGrund(int n) const;
    int GetAnzahlHausGruende() const { return static_cast<int>(m_HausGruende.GetSize()); }
    // ----- Floors (defined with the floors, model/floors/GeschossBoeden.cpp)
    // The floors of the kinds switched on; the number appended.
    int GetBoeden(CRefObjectArray<CBoden>& boeden, BOOL bArt0, BOOL bArt1, BOOL bArt2) const;
    // The position among the floors of kinds 0 and 2; 0 when not among them.
    int GetBodenIndex(const CBoden* pBoden) const;
    int GetAnzahlBoeden() const;
    // The sides of every ground plan (last first), on the roof ground with bGaupen the sides of the
    // dormers on its roof planes after each ground plan's, then with bBoeden the floors' sides.
    int GetHausseiten(CRefObjectArray<CWand>& waende, BOOL bGaupen, BOOL bBoeden) const;
    int GetInnenwaende(CRefObjectArray<CWand>& waende) const;
    // The house sides (without dormers and floors) and the inner walls, each appended to its array.
    void GetHausseitenUndInnenwaende(CRefObjectArray<CWand>& hausseiten,
                                     CRefObjectArray<CWand>& innenwaende) const;
    int GetAlleWaende(CRefObjectArray<CWand>& waende, BOOL bGaupen, BOOL bBoeden) const;
    // The inner walls appended in ascending order of their serial numbers, equal numbers in the
    // order found.
    void GetInnenwaendeSortiert(CRefObjectArray<CWand>& waende) const;
    int GetAnzahlHausseiten() const;
    BOOL HatHausseiten() const;
    BOOL HatGueltigenHausGrund() const;
    // Side n counted through all ground plans in order; null for 0 and past the end.
    CWand* GetHausseite(int n) const;
    // The inverse: the sides of the ground plans before the side's own plus its index there.
    int GetHausseitenNummer(const CWand* pSeite) const;
    CHausGrund* GetHausGrundVonSeite(const CWand* pSeite) const;
    // The 1-based index of the ground plan; 0 when it is not in the storey.
    int FindeHausGrund(const CHausGrund* pHausGrund) const;
    CSeitenFund FindeHausseite(const CWand* pWand) const;
    // The running position of a wall: house sides in order, then the inner walls by serial
    // number; 0 for neither.
    int GetWandIndex(const CWand* pWand) const;
    // The first wall with that serial number.
    CWand* GetWandMitNummer(int nNummer) const;
    // Only on the roof ground: every dormer on every roof plane. Defined with the dormers
    // (model/openings/GeschossGaupen.cpp).
    BOOL GetGaupen(CRefObjectArray<CGaupe>& gaupen) const;
    // The carrier planes of the building's carrier body on this storey of the kinds asked for.
    int GetTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen, BOOL bDach, BOOL bWand,
                           BOOL bBalkenlage) const;
    BOOL HatWandTraeger() const;
    BOOL HatBalkenlage() const;
    int GetCadObjekte(CRefObjectArray<CGOCadObj>& objekte) const;
    BOOL RemoveCadObjekt(CGOCadObj* pObjekt);
    int GetKanten(CObjKanteArray& kanten) const;
    void AddKanten(const CObjKanteArray& kanten);
    // Made for this storey on first use.
    CBodenschichten* GetBodenschichten();
    // The project of the active sheet has a height-section storey of this name.
    BOOL IstHoehenschnitt() const;
    // The storeys and height-section storeys of the project that lie within this storey.
    void GetGeschosseImBereich(CRefObjectArray<CGeschoss>& geschosse) const;
    CWandhoehe* GetWandhoehe() const;

    // ----- Changes
    // The ground plan joins the storey; its walls draw new serial numbers.
    void AddHausGrund(CHausGrund* pHausGrund);
    // A copy of the ground plan joins the storey; the roof ground's wall heights become 0.
    CHausGrund* NeuerHausGrund(const CHausGrund& quelle, BOOL bNeueSeitenNummern);
    // A new, empty ground plan of the storey at the end of its ground plans, which hold it; null
    // when it cannot be made.
    CHausGrund* NeuerHausGrund();
    // Takes the other storey's ground plans over and joins their roof planes' compounds again.
    void HausGruendeUebernehmen(CGeschoss& anderes);
    BOOL RemoveHausGrund(CHausGrund* pHausGrund);
    // The floor joins the storey at the end of its floors; its place from 1, or 0 for null, which
    // changes nothing.
    int AddBoden(CBoden* pBoden);
    int RemoveBoden(CBoden* pBoden);
    // Removes an inner wall, a floor's side, a side of a ground plan or of a dormer on one of its
    // roof planes, and a ground plan left without sides.
    void RemoveHausseite(CWand* pWand);
    void SetNeuBerechnen(BOOL bNeuBerechnen);
    void AlleWaendeDirtySetzen();
    // The roof of every valid ground plan, the last first; FALSE when a ground plan's computation
    // stopped with its error report (its roof is then empty and still asked for).
    BOOL BerechneDaecher();
    void PruefeUmlaufsinn();
    // Every side of length 0 goes; the walk starts again whenever a ground plan went with it.
    void EntferneLeereHausseiten();
    // Keeps the compounds of roof planes pointing at the same sides when nAnzahl side numbers
    // from nVon on are inserted or removed; answers the number of planes whose link was looked at.
    // Defined with the links' checks (model/roof/HausGrundVerbund.cpp), as is
    // VerbindeUebernommeneVerbuende.
    int VerbundNummernVerschieben(BOOL bEinfuegen, int nVon, int nAnzahl);
    void Transformieren(const CAbbildung* pAbbildung);
    // A regular ground plan of n sides of length s, placed by its centre (1) or the middle of its
    // first side (2) at (x, y); null for fewer than 3 sides or a side length not above zero.
    CHausGrund* NeuerPolygonHausGrund(int n, double x, double y, double dWinkel, double s,
                                      const CSchichten* pSchichten, int nPlatzierung);

    // ----- Wall faces (GeschossWandFlaechen.cpp)
    // The planar outlines the walls cover in plan: variant 0 of the house sides, variant 1 with the
    // inner walls too; computed on first request and kept until WandFlaechenLoeschen.
    enum WandFlaechenVariante
    {
        kNurHausseiten = 0,
        kMitInnenwaenden = 1,
    };
    CWandFlaechenListe& GetWandFlaechen(WandFlaechenVariante eVariante);
    // The same faces as plain faces, in their order, for those that read only their outlines and
    // holes; they live until the variant is computed afresh.
    std::vector<const CFlaeche*> GetWandFlaechenUmrisse(WandFlaechenVariante eVariante);
    // Computes the variant afresh; the faces of an earlier computation go first.
    void WandFlaechenBerechnen(WandFlaechenVariante eVariante);
    // Traces faces from chains of wall edges: closed house-side chains, open ones (counted), then
    // the inner-wall edges; the inner walls that bound the result join the inner-wall list by
    // serial number. Null arguments stand for variant 1, the storey's inner-wall list and counter.
    CWandFlaechenListe* WandFlaechenAusKanten(const std::vector<CWandKantenKette>& ketten,
                                              CWandFlaechenListe* pZiel = nullptr,
                                              CRefObjectArray<CInnenWand>* pInnenwaende = nullptr,
                                              int* pOffeneKetten = nullptr);
    BOOL WandFlaechenLoeschen();
    // Every inner wall, by serial number, runs on to the edges of the variant-0 faces and of the
    // inner walls before it.
    void InnenwaendeAnpassen();
    // The number of open house-side chains of the last trace.
    int GetOffeneKetten() const { return m_nOffeneKetten; }
    const CRefObjectArray<CInnenWand>& GetInnenwandListe() const { return m_Innenwandliste; }
    // The walls in plan for drawings and lists: the variant-1 faces at the lower height (hatched on
    // the roof ground, the open ones marked), else the single wall outlines; with bNummern the
    // walls' numbers as texts along their outer lines. The number of objects appended.
    int WandGrafikErzeugen(CGraphObjArray& ausgabe, BOOL bNummern);

    // ----- Carrier planes of the walls (GeschossSchichtTraeger.cpp)
    // Off the roof ground: with bEntfernen the walls' carrier planes leave the body; else every wall
    // makes its carrier planes, and every layer worked on (all of them in construction mode 2, else
    // layer 0) of every house side and inner wall gets its layer carrier planes of kinds 14 and 15,
    // in mode 2 of kind 16 too, and the recompute flag is cleared. On the roof ground nothing is
    // made. 0 when a failure ended it, else 1.
    virtual int WandTraegerErzeugen(CTraegerMultiPlane& koerper, CRefObjectArray<CDachKoerper>& dach,
                                    BOOL bEntfernen);
    BOOL IsNeuBerechnen() const { return m_bNeuBerechnen; }

    // ----- Floor layers (model/floors/GeschossBodenschichten.cpp)
    // After the floors marked for it computed their carrier planes: the floor layer set keeps
    // layers 0 and 1 (layer 1 only with floor-plate carrier arrays), layer 0 as thick as the
    // ceiling gets a kind-14 face on every carrier plane of every floor and a kind-15 face one
    // ceiling thickness against its normal, and every layer from 1 up its faces on the floor-plate
    // carriers. Nothing changes unless a floor was computed. Always 0.
    int BodenschichtenBerechnen(CTraegerMultiPlane& koerper);
    void AddBodenplattenTraeger(CBodenplatten_Traegerflaeche_Array* pTraeger);
    const CRefObjectArray<CBodenplatten_Traegerflaeche_Array>& GetBodenplattenTraeger() const
    {
        return m_BodenTeil.m_BodenplattenTraeger;
    }

    // The wall types offered for new exterior and inner walls.
    CString m_AussenwandTyp;
    CString m_InnenwandTyp;
    // Selected in the storey bar's "Edit:" and "Show:" lists.
    BOOL m_bBearbeiten = FALSE;
    BOOL m_bAnzeigen = TRUE;
    // The storey's bearing direction.
    Double m_Tragrichtung;

private:
    void ReadVersion(CArchive& ar, WORD wVersion);
    void WriteVersion16(CArchive& ar);
    // The floor layers' faces made afresh once floors computed their carrier planes.
    void BodenschichtenNeuAufbauen(CTraegerMultiPlane& koerper);
    // Joins the roof planes taken over from another project to their compounds again.
    void VerbindeUebernommeneVerbuende();
    // The floor part's share of the storey's copy, removal, wall walks, marks and moves, defined
    // with the floors (model/floors/GeschossBoeden.cpp).
    void KopiereBoeden(const CGeschoss& quelle);
    void EntferneBoeden();
    void SammleBodenHausseiten(CRefObjectArray<CWand>& waende) const;
    // Removes the wall when it is a side of one of the storey's floors, and the floor left without
    // sides; FALSE, nothing done, for any other wall.
    BOOL EntferneBodenHausseite(CWand* pWand);
    void SetBoedenNeuBerechnen();
    void TransformiereBoeden(const CAffineAbbildung* pAffin);
    // The floor part's items of the stored form, each in its place of the record.
    void SerializeBodenschichten(CArchive& ar);
    void SerializeBodenplattenTraeger(CArchive& ar);
    void SerializeBoeden(CArchive& ar);
    // After a read: the floors read belong to this storey.
    void BindeGeleseneBoeden();

    CGeschossBoeden m_BodenTeil;
    CString m_Name;
    CRefObjectArray<CHausGrund> m_HausGruende;
    CObjKanteArray m_Kanten;
    CRefObjectArray<CGOCadObj> m_CadObjekte;
    CRefPointer<CRefObjectArray<CFlaeche>> m_pFlaechen;
    BOOL m_bNeuBerechnen = FALSE;
    WORD m_nReserve11 = 0;
    LONG m_nReserve12 = 0;
    Int m_Reserve13;
    CRefObjectArray<CTreppenMultiPlane> m_Treppen;
    CRefPointer<CWandhoehe> m_pWandhoehe;
    BOOL m_bDachgrund = FALSE;
    CRefPointer<CWandFlaechenListe> m_pWandFlaechen[2];
    CRefObjectArray<CInnenWand> m_Innenwandliste;
    int m_nOffeneKetten = 0;
};
DECLARE_RUNTIME_CLASS_OF(CGeschoss)

// The language's name of the roof-ground storey.
CString DachgrundName();
