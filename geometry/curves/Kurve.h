// CKurve: the boundary curve of the kernel, an ordered chain of shared model edges forming the outer
// boundary or a hole of an area, or a loose polyline. Its edges and corners live in a point/edge set
// shared by every curve of an area and every face of a body; an edge between two neighbouring faces
// is one object that runs along its forward curve and against its backward curve, and each curve
// reads it in its own direction (GetKante).
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/UserInfo.h"
#include "core/store/DataBaseObject.h"
#include "geometry/GefuegeBeobachter.h"
#include "geometry/GeoSet.h"
#include "geometry/ObjKante.h"

class CAffineAbbildung;
class CFlaeche;
struct TransformStruct;

using CObjKanteArray = CRefObjectArray<CObjKante>;

class CKurve : public CDataBaseObject, public CUserInfo
{
    DECLARE_SERIAL(CKurve)
public:
    // State bits; the high byte of the state word stays 0.
    enum : WORD
    {
        StatusLeer = 0x01,
        StatusOffen = 0x02,
        StatusAusgewertet = 0x04,
        StatusBegrenzt = 0x08,
        StatusEben = 0x10,
        StatusGeometrie = 0x20,
        StatusInitial = 0x1F,
        // A closed, bounded, planar polygon that has been built.
        StatusPolygon = 0x3C
    };

    CKurve() = default;
    explicit CKurve(CGeoSet* pSet) : m_pGeoSet(pSet) {}
    CKurve(const CKurve&) = delete;
    CKurve& operator=(const CKurve&) = delete;
    ~CKurve() override;

    // Validation hook of the builders; 1 accepts.
    virtual int Pruefe(void* pArg);
    // Re-derives which link of each edge names this curve from how consecutive edges meet.
    virtual void KorrigiereVerknuepfungen();
    // A new curve of this class on pSet; null without a set.
    virtual CKurve* CreateKurve(CGeoSet* pSet);
    // Recomputes the state bits empty to planar; never touches geometry set.
    virtual void UpdateStatus();
    virtual BOOL Transformiere(CAffineAbbildung* pAbbildung, TransformStruct* pKontext);
    // Replaces this curve's edges by the source's as they exist in this curve's set, all or nothing.
    // An edge the source runs along stays the source's: the copy shares only edges that are free
    // on its side and gets new ones for the rest.
    virtual BOOL Kopiere(const CKurve* pQuelle);
    // Whether the consecutive edges a, b (a first) may become one edge.
    virtual BOOL KannVereinigen(CObjKante* a, CObjKante* b);

    BOOL IsEmpty() const { return (m_nStatus & StatusLeer) != 0 || m_kanten.GetSize() == 0; }
    BOOL IsOffen() const { return (m_nStatus & StatusOffen) != 0; }
    BOOL IsAusgewertet() const { return (m_nStatus & StatusAusgewertet) != 0; }
    BOOL IsBegrenzt() const { return (m_nStatus & StatusBegrenzt) != 0; }
    BOOL IsEben() const { return (m_nStatus & StatusEben) != 0; }
    BOOL IsGeometrieGesetzt() const { return (m_nStatus & StatusGeometrie) != 0; }
    WORD GetStatus() const { return m_nStatus; }
    void SetGeometrieGesetzt(BOOL bGesetzt);

    int GetAnzahlKanten() const { return static_cast<int>(m_kanten.GetSize()); }
    CFlaeche* GetFlaeche() const;
    void SetFlaeche(CFlaeche* pFlaeche);
    CGeoSet* GetGeoSet() const { return m_pGeoSet; }
    const CRefObjectMemberArray<CObjKante>& GetKanten() const { return m_kanten; }
    const CRefObjectMemberArray<CObjKante>& GetLoseKanten() const { return m_loseKanten; }

    // ---- Edge access and linking; indices are 1-based and cyclic ----
    // Edge i, turned to run along this curve unless bRoh.
    CObjKante* GetKante(int i, BOOL bRoh) const;
    CObjKante* GetKante(int i) const { return GetKante(i, FALSE); }
    // Makes this curve the firm forward link of e; 0 when both sides are taken or e bounds this curve.
    BOOL AttachKante(CObjKante* e);
    BOOL AttachKante(const CRefPointer<CObjKante>& e) { return AttachKante(static_cast<CObjKante*>(e)); }
    // Clears this curve's firm link of e; an edge that bounds no curve any more leaves the set, one
    // that bounds only other curves stays. Whether this curve held it.
    BOOL DetachKante(CObjKante* e);
    BOOL DetachKante(const CRefPointer<CObjKante>& e) { return DetachKante(static_cast<CObjKante*>(e)); }
    // Attaches and appends e; the new count or 0.
    int AddKante(CObjKante* e);
    // The set's edge equal to k, attached and inserted at i; i or 0.
    int InsertKante(int i, const CObjKante* k);
    // Attaches e and puts it at i (the old entry is released, not detached); i or 0.
    int SetKante(int i, CObjKante* e);
    void RemoveKante(CObjKante* e);

    // ---- Edges through the set: an existing equal edge that this curve does not hold, else a new one ----
    CObjKante* CreateKante(const CPunkt& p1, const CPunkt& p2);
    CObjKante* CreateKante(const CPunkt& p, double* pAzimut, double* pElevation, BOOL bEnde);
    CObjKante* CreateKante(const CPunkt& p, double* pAzimut, double* pElevation);
    CObjKante* CreateKante(const CObjKante* k);

    // Mode 1: the edge itself; mode 2: an edge overlapping k. 1-based index or 0.
    int FindKante(const CKante* k, int nModus) const;
    CObjKante* GetVorherigeKante(const CKante* k) const;
    CObjKante* GetNaechsteKante(const CKante* k) const;

    BOOL AddLoseKante(CObjKante* e);
    BOOL RemoveLoseKante(CObjKante* e);
    // Empties the curve; 0 and no change when an edge refuses removal.
    BOOL RemoveAllKanten(BOOL bDetach);
    // Hands the edges over loosely to pNeu (or to nobody) and empties the curve.
    void UebergebeKanten(CKurve* pNeu);

    // ---- Building (KurveAufbau.cpp) ----
    int SetPunkte(CPunkt** ppPunkte, int n, BOOL bSchliessen, void* pArg);
    // Builds a curve without geometry; reshapes a built one keeping its edges.
    int SetPunkte(CRefObjectArray<CObjPunkt>& punkte, BOOL bSchliessen, void* pArg);
    void BaueAusPunkten(CPunkt** ppPunkte, int n);
    void SetPolygon(CRefObjectArray<CObjPunkt>& punkte);
    int SetKanten(CObjKante** ppKanten, int n, void* pArg);
    int UebernehmeKanten(CObjKanteArray& kanten, CKurve* pAlt, void* pArg);
    int SetGerade(const CPunkt& p, double* pAzimut, double* pElevation, void* pArg);
    int SetHalbgerade(const CPunkt& p, double* pAzimut, double* pElevation, BOOL bEnde, void* pArg);

    // Vertices with the position bit, directions of rays without; the caller frees the array.
    int GetPunkte(CPunkt*& pListe, BOOL* pGeschlossen) const;
    // The same entries as new shared points, entry k at the array's cyclic index k.
    int GetPunkte(CRefObjectArray<CObjPunkt>& liste, BOOL* pGeschlossen) const;
    int GetAnzahlPunkte() const;
    void GetAnfangsPunkt(CPunkt& out) const;
    void GetEndPunkt(CPunkt& out) const;

    void Umdrehen();
    BOOL SetStartPunkt(const CPunkt& p);
    // Unit normal by the right-hand rule and enclosed area of a closed planar curve.
    BOOL GetNormale(CPunkt& normale, double& dFlaeche) const;

    // Mode 0: the edge starting at p; mode 1: an edge containing p. From nStart, no wrapping.
    int FindPunkt(const CPunkt& p, int nModus, int nStart) const;
    BOOL SucheKante(const CPunkt& p, int nModus, int* pIndex, int nStart) const;
    BOOL GetKanteAnPunkt(const CPunkt& p, int nModus, CObjKante*& pKante, int nStart) const;
    BOOL SucheKante(const CKante* k, int nModus, int* pIndex, int nStart) const;
    void MergeDoppelteKanten();

    // ---- Transforming and copying (KurveTransformation.cpp) ----
    BOOL TransformiereKopie(CAffineAbbildung* pAbbildung, CRefPointer<CKurve>& ziel,
                            CObjKanteArray* pErledigt);
    BOOL SetGeoSet(CGeoSet* pNeu, CTMergeMap<CObjKante>* pKantenMap);

    // ---- Editing (KurveBearbeitung.cpp) ----
    BOOL TeileKante(const CPunkt& p, const CKante* k, int nModus, BOOL bNachbar,
                    CRefPointer<CObjKante>* pTeil1, CRefPointer<CObjKante>* pTeil2);
    BOOL TeileKante(const CPunkt& p, const CKante* k, int nModus, BOOL bNachbar)
    {
        return TeileKante(p, k, nModus, bNachbar, nullptr, nullptr);
    }
    // The neighbour's side of a split: alt is replaced by the two parts.
    BOOL ErsetzeKante(CObjKante* pAlt, CRefPointer<CObjKante>& teil1, CRefPointer<CObjKante>& teil2);
    // Cuts k at the distances a and b from its start so that k stays the middle piece; the pieces
    // join every curve that k bounds. With a partner (k's counterpart on another curve), k takes
    // its place there when k has no backward curve. 0 when a + eps >= b or k is not this curve's.
    BOOL TeileKanteIntervall(CObjKante* k, double a, double b, CObjKante* pPartner,
                             CRefPointer<CObjKante>* pVorn, CRefPointer<CObjKante>* pHinten);
    int Verlaengere(const CPunkt& p, BOOL bAmEnde);
    BOOL VerschiebePunkt(const CPunkt& q, const CPunkt& ziel, int nStart);
    void VerschiebeKantenPunkt(CObjKante* k, const CPunkt& q, const CPunkt& ziel,
                               CRefPointer<CObjKante>& neu);
    BOOL LoeschePunkt(const CPunkt& p, int nStart);
    BOOL TrenneAnKante(const CKante* k, CKurve** ppNeu);
    BOOL TrenneAnPunkt(CKurve** ppNeu, const CPunkt& p, BOOL a);

    // ---- Reshaping and joining (KurveUmformung.cpp) ----
    int VereinigeKanten();
    // Takes the template's shape (through SetPunkte, so that edges that still fit stay), starts
    // where it starts and gives edge j the attributes of the template's edge j; a curve without
    // geometry copies the template. The reshaping's answer (2 unchanged run, 1 partial), 0 refused.
    int Angleichen(const CKurve* pVorlage, void* pArg);

    // ---- Shifting one edge of a closed curve (KurveVerschiebung.cpp); an open curve answers 1 ----
    // Moves k by the vector; the edges before and after keep their far ends and follow.
    BOOL VerschiebeKante(const CKante* k, CPunkt vektor, CObjKante** ppNeu);
    // Shifts k parallel by the signed distance along n × direction; the neighbours keep their lines,
    // and with bWeiter edges the shift passes over are swallowed.
    BOOL VerschiebeKanteParallel(const CKante* k, double dAbstand, CObjKante** ppNeu, BOOL bWeiter);
    BOOL VerschiebeKanteParallel(const CKante* k, double dAbstand, BOOL bWeiter);
    // VerschiebeKanteParallel with the distance derived from the vector.
    BOOL VerschiebeKanteUm(const CKante* k, CPunkt vektor, BOOL bWeiter);

    // The stored-object part, version 1, edges, loose edges, set, state word, owner.
    void Serialize(CArchive& ar) override;

protected:
    // This curve is e's forward link without the loose bit.
    BOOL IstFestVorwaerts(const CObjKante* e) const;
    BOOL IstFestRueckwaerts(const CObjKante* e) const;
    // Links e firmly as forward curve when that side is free and this curve is not its backward link.
    void VerknuepfeWennFrei(CObjKante* e);
    void SetStatusBit(WORD nBit, BOOL bAn);

private:
    template <class Teilen, class Einfuegen>
    CObjKante* ErzeugeKante(Teilen teilen, Einfuegen einfuegen, LPCTSTR lpszMethode);
    // Hands the edges from position nAb on to a new curve; false when none could be made.
    BOOL GibKantenAb(int nAb, CKurve** ppNeu);
    void UndoTeilung(int i, CObjKante* e, CObjKante* pTeil1, CObjKante* pTeil2);
    // Whether the corners and the directions of the rays and lines lie in one plane; for a curve
    // with edges.
    BOOL IstEben() const;
    // A copy of k of its kind on its objects, entered in the set.
    CObjKante* KopiereInSet(const CObjKante* k);
    // Links the pieces of k on the given side to k's curve there, around k in its list.
    void FuegeStueckeEin(CObjKante* k, CObjKante* pVorn, CObjKante* pHinten, BOOL bVorwaerts);
    // Gives k its ends back from the pieces and takes the pieces out of every curve and the set.
    void EntferneStuecke(CObjKante* k, CObjKante* pVorn, CObjKante* pHinten);
    void UebernimmPartner(CObjKante* k, CObjKante* pPartner);

    // Replaces the run's edges in this curve by the joined edge at the run's first place along it.
    void ErsetzeLauf(const CObjKanteArray& lauf, BOOL bVonVorn, CObjKante* pNeu);
    int BaueUm(CRefObjectArray<CObjPunkt>& punkte, BOOL bSchliessen, void* pArg);
    // The normal of the plane the curve lies in: its area's, else its own.
    CPunkt GetEbenenNormale() const;
    // The segment p1→p2 through the set with alt's attributes; alt itself when it is that segment.
    CObjKante* ErsatzKante(CObjKante* pAlt, const CPunkt& p1, const CPunkt& p2);
    // Puts each replacement in its old edge's place, then removes the swallowed edges.
    void ErsetzeKanten(CObjKante* const* ppAlt, const CRefPointer<CObjKante>* pNeu, int n,
                       const CObjKanteArray& weg);
    // Removes each edge of the array from the curve.
    void EntferneKanten(const CObjKanteArray& kanten);
    // The connecting edge von-nach inserted at the place and noted in eingefuegt; false when it
    // could not be made or inserted.
    BOOL FuegeVerbindungEin(int nStelle, const CPunkt& von, const CPunkt& nach, CObjKanteArray& eingefuegt);
    // Drops k and joins b and c at the meeting point of their lines; false when they do not meet.
    BOOL LasseKanteFallen(CObjKante* k, CObjKante* b, CObjKante* c, const CPunkt& normale,
                          const CObjKanteArray& weg, CObjKante** ppNeu);
    // Moves k to ecke1-ecke2, b and c following to its ends; false, nothing changed, when one of
    // the three would have no length.
    BOOL VerlegeKante(CObjKante* k, CObjKante* b, CObjKante* c, const CPunkt& ecke1, const CPunkt& ecke2,
                      const CObjKanteArray& weg, CObjKante** ppNeu);
    // One move of edge k of the closed curve, made by verschiebe(where k lies, eingefuegt); the
    // connecting edges it noted in eingefuegt go again when it fails or throws.
    template <class Verschiebe>
    BOOL VerschiebeMitVerbindungen(const CKante* k, LPCTSTR lpszMethode, Verschiebe verschiebe);

    CRefPointer<CGeoSet> m_pGeoSet;
    CPtr<CFlaeche> m_pFlaeche;
    // The walk that faces a body's edges hears of every change (GefuegeBeobachter.h).
    CBeobachteteListe<CObjKante> m_kanten;
    WORD m_nStatus = StatusInitial;
    CRefObjectMemberArray<CObjKante> m_loseKanten;

    friend class CObjKante;
    // The area builders mark a curve they assemble from another's edges as planar.
    friend class CFlaeche;
};
DECLARE_RUNTIME_CLASS_OF(CKurve)
