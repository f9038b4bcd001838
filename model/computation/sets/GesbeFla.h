// CGesbeFla: a carrier-plane set of the building computation, the carrier planes of one identity
// object (a roof-plane definition, a wall, a joist layer, a tie-beam division, a layer) taken from
// the building's carrier body for one stage of the recomputation. The first plane is its base
// plane. At a stage it finds the missing planes (the areas that other members and openings take up)
// and cuts them out of its planes, so that the divisions and positions on the set place their
// members around them. A set lives only during one member kind's computation.
#pragma once

#include "model/carriers/TraegerArray.h"
#include "platform/base/Array.h"

class CBasePosition;
class CFehlFlaechenQuelle;
class CHolz;
class CKante;
class CKopfMuster;
class CKennungsObject;
class CTraegerPtrArray;
template <class T> class Feld_Ptr;

class CGesbeFla : public CTraegerArray
{
public:
    // The stages that only gather the planes: no head patterns, no missing planes.
    static constexpr DWORD kStufeUebernehmen = 100;
    static constexpr DWORD kStufeVerteilen = 200;
    // The stages of the roof members: the edge rafters first on their edge, the purlins, the other
    // edge rafters, the hip rafters.
    static constexpr DWORD kStufeRandsparren = 500;
    static constexpr DWORD kStufePfetten = 600;
    static constexpr DWORD kStufeRandsparrenRest = 650;
    static constexpr DWORD kStufeGratsparren = 700;
    static constexpr DWORD kStufeBerechnen = 1000;
    // The stages of the ceiling members: edge joists, tail beams in the infill fields.
    static constexpr DWORD kStufeRandbalken = 700;
    static constexpr DWORD kStufeWechselbalken = 1100;

    CGesbeFla() = default;

    // Fills the set with the planes of the plane's identity object and prepares it for the stage;
    // 0 when the plane, the carrier body, the identity or its planes are missing, when the first
    // plane is of another kind, or when the preparation failed (noted as a failure).
    virtual int Init(CTraegerFlaeche* pFlaeche, DWORD dwStufe);
    // The same from a given plane list under the identity object, without the head patterns'
    // second pass.
    virtual int InitListe(CKennungsObject* pKennungsObjekt, const CTraegerPtrArray& liste, DWORD dwStufe);
    // The same from the identity's plane list in the carrier body.
    virtual int InitKennung(CKennungsObject* pKennungsObjekt, DWORD dwStufe);

    // Whether the plane's kind fits the set.
    virtual BOOL IsTraegerArt(const CTraegerFlaeche& flaeche) const = 0;
    // Gives the carrier edges the head patterns with which members end there.
    virtual void SetzeKopfMuster() {}
    // The work of one stage: the missing planes the set finds are cut out of its planes.
    void Prepare(DWORD dwStufe, const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite);

    BOOL IsLeer() const { return GetSize() == 0; }
    CKennungsObject* GetKennungsObjekt() const { return m_pKennungsObjekt; }
    // A plane of the set's identity that is no layer plane (kinds 14 to 16), or any plane of it in
    // a set that takes the layer planes. Not virtual: the buffer finds the sets a plane may belong
    // to by their identity alone.
    BOOL IsFlaecheZugehoerig(const CTraegerFlaeche* pFlaeche) const;
    // The position's carrier plane belongs; hip rafters and round logs lie between two planes, and
    // either will do.
    virtual BOOL IsPositionZugehoerig(const CBasePosition& position) const;

    // ---- Missing planes: what the positions of the store take out of the base plane ----
    // None of them finds anything while the set has no base plane.
    // Edge positions (exactly that class) of the kind that belong to the set.
    virtual void FF_KantenPos(CTraegerArray& fehlFlaechen, DWORD dwBez) const;
    // Surface positions (exactly that class) of the kind that belong to the set; their planes'
    // edges lose their head patterns.
    virtual void FF_FlaechenPos(CTraegerArray& fehlFlaechen, DWORD dwBez) const;
    // Positions of any class of one of the kinds that belong to the set; nothing for no kind.
    virtual void FF_BasePos(CTraegerArray& fehlFlaechen, const CArray<DWORD>& bezArr) const;
    // The storeys' bearer positions, whatever set they belong to.
    virtual void FF_GeschossPos(CTraegerArray& fehlFlaechen) const;

    // ---- Cutting ----
    // The plane's infill fields rebuilt on the set with the members beside them: with bSammeln the
    // areas that the bounding positions of a wall or joist layer and the openings of the plane's
    // division take out are first cut out of the set, and on a wall the studs, plates, corner
    // studs, purlins and rafters on the plane join the members. The number of fields
    // (GesbeFlaGefache.cpp).
    int BerechneGefache(CTraegerFlaeche& flaeche, BOOL bSammeln, const Feld_Ptr<CHolz>* pNachbarHolzArr);
    // Takes the planes of b out of the set's planes. A boolean that fails is tried again without
    // b's smallest area, and again, as long as any remain; the areas left out are noted as a
    // failure, and when none could be taken out the set keeps its planes. Never throws; the count.
    int VerschneideFlaechen(const CTraegerArray& b);
    // Every position, last to first, puts its missing planes on the base plane together; they are
    // taken out of the set's planes.
    int VerschneideMitPositionen(const Feld_Ptr<CBasePosition>& positionen);
    // The object's missing planes on the base plane are taken out of the set's planes.
    int VerschneideMitObjekt(const CFehlFlaechenQuelle& objekt);
    // The set's planes become copies whose edges lying along e are moved parallel by dAbstand,
    // given the head pattern pMuster when there is one.
    void VerschiebeKanten(const CKante& e, double dAbstand, CKopfMuster* pMuster);

protected:
    // The stage's own search for missing planes; the roof, wall, ceiling and tie-beam sets know
    // their stages, the plain set none.
    virtual void SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen,
                                    const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite)
    {
        (void)dwStufe, (void)fehlFlaechen, (void)pNachbarHolzArr, (void)nSeite;
    }
    // Every edge of every plane loses its head pattern.
    void LoescheKopfMuster();
    // The layer planes of the set's identity belong to it: a layer's division lies on one and is
    // computed on the planes under it.
    void NimmSchichtFlaechen() { m_bSchichtFlaechen = TRUE; }

private:
    // Empties the set and forgets its base plane.
    void Leeren();
    // Adds the list's planes, the first as base plane, and prepares the stage; 0 for an empty list
    // or a first plane of another kind.
    int Fuelle(const CTraegerPtrArray& liste, DWORD dwStufe, BOOL bKopfMusterDanach);

    CKennungsObject* m_pKennungsObjekt = nullptr;
    BOOL m_bSchichtFlaechen = FALSE;
};
