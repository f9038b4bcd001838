// CBasePosition: the position that makes members of a pattern on carrier planes or edges, and the
// surface and edge positions. Their fields and stored forms are complete; of their behaviour this is
// the least that the member keys, the previews and the machine transfer read of them: the pattern a
// position owns, the first point of its local frame and the tests of where it lies; the
// member-kinds subsystem fills the rest in.
#pragma once

#include "core/ListPtr.h"
#include "core/RefObjectArray.h"
#include "geometry/Punkt.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/PositionsHolz.h"
#include "values/target/DialogTarget.h"

#include <array>
#include <vector>

class CGesbeFla;
class CGOFlaeche;
class CHolz;
class CPositionsHolz;
class CTeilung;
class CTeilungsPosition;
class CTraegerArray;
class CTraegerFlaeche;
class CTraegerKante;
class CWand;

class CBasePosition : public CDialogTarget
{
    DECLARE_SERIAL(CBasePosition)
public:
    // For the load: no pattern, frame, members or face; not in the store.
    CBasePosition();
    // The pattern's position, with bSpeichern in the project store. An edge joist's position takes
    // the bearing distance of the settings.
    CBasePosition(CHolzMuster* pMuster, BOOL bSpeichern);
    // A position of the other's pattern with its frame's directions, third value and bearing
    // distance; its reference point at the origin and no members, face, links or dependents.
    CBasePosition(const CBasePosition& andere, BOOL bSpeichern);
    ~CBasePosition() override;

    // Version 10 written; versions 1 to 9 read, each holding fewer of the position's fields. A
    // stored face is rebuilt from its polygon with the pen and layer of the position's kind.
    void Serialize(CArchive& ar) override;

    // The position's kind: its pattern's; 0 without a pattern.
    UINT GetNameID() const override { return GetMuster() ? GetMuster()->GetNameID() : 0; }
    // The up to two carrier planes of the position; none here.
    virtual void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const;
    // The carrier plane of the position: the first of the two, or null.
    virtual CTraegerFlaeche* GetTraegerFlaeche() const;
    // The carrier edge the members run along; null for positions that follow no edge.
    virtual CTraegerKante* GetTraegerKante() const { return nullptr; }
    // The position's member pattern, which it owns; null without one.
    virtual CHolzMuster* GetMuster() const { return m_pMuster; }
    void SetMuster(CHolzMuster* pMuster) { m_pMuster = pMuster; }
    // A copy of the first point of the local frame, the member's length direction.
    CPunkt GetErsterPunkt() const { return m_rahmen[0]; }
    // The frame of the position's members: length direction, width and thickness directions and
    // the reference point.
    const std::array<CPunkt, 4>& GetRahmen() const { return m_rahmen; }
    void SetRahmen(const std::array<CPunkt, 4>& rahmen) { m_rahmen = rahmen; }
    // While set the position shows its face only and builds no member contours.
    int GetNurFlaeche() const { return m_nNurFlaeche; }
    void SetzeNurFlaeche(int nNurFlaeche) { m_nNurFlaeche = nNurFlaeche; }

    // The width and thickness of the pattern's cross-section as its orientation shows them; 0
    // without a pattern.
    double GetBreite() const { return GetMuster() ? GetMuster()->GetBreite() : 0.0; }
    double GetStaerke() const { return GetMuster() ? GetMuster()->GetStaerke() : 0.0; }

    // The kind of member the pattern makes, which members show to the user; the kind name here.
    virtual UINT GetHolzArtId() const { return GetNameID(); }
    // A new member of the position, in the project store; the position computes its body.
    virtual CHolz* ErzeugeHolz();
    // Enters the member in the position's own members, once. The distributions keep the members
    // alive; the list only observes them.
    void AddHolz(CPositionsHolz* pHolz);
    // The own members still alive, counted with the pieces of split members, and piece n of them
    // (below 1 the first; null past the last).
    int GetHolzAnzahl() const;
    CHolz* GetHolzNr(int n) const;
    // Forgets the own members; the store keeps them.
    void LoescheHolzListe() { m_hoelzer.clear(); }
    // Deletes own member i (from 1; nothing outside the list), the member given, or all: out of
    // the list and the project store, and through the member cascade delete.
    void LoescheHolz(int i);
    void EntferneHolz(const CPositionsHolz* pHolz);
    void LoescheAlleHoelzer();
    // Takes over every member of the other position, which keeps none.
    void UebernehmeHoelzer(CBasePosition& andere);
    // Appends the own members themselves, without pieces, each once; the array's count.
    int AddHoelzerZu(CRefObjectArray<CHolz>& ziel) const;
    // Appends the own members, each after its pieces, each once; the array's count.
    int SammleHoelzer(CRefObjectArray<CHolz>& ziel) const;

    // With a carrier plane: a roof plane, a tie-beam plane (kind 7) or a cleat position; without
    // one: edge rafters, hip rafters and purlins.
    BOOL IstImDach() const;
    // On a joist layer (kind 6).
    BOOL IstInBalkenlage() const;
    // In a wall plane (kind 5). Layer planes of wall layers join them once the layers are built.
    BOOL IstInWand() const;

    // The building computation's calls; the member kinds fill them in. Appends the carrier planes
    // that the position's members take out of the plane pTF; none here.
    virtual void FehlFlaechen_Pos(CTraegerArray& fehlFlaechen, CTraegerFlaeche* pTF) const
    {
        (void)fehlFlaechen, (void)pTF;
    }
    // Computes the position's members on the set, which clears its mark; here only the mark.
    virtual void BerechneHoelzer(CGesbeFla& set)
    {
        (void)set;
        m_nMarkiert = 0;
    }
    // Fits the members' bodies to the carrier planes; here none is fitted.
    virtual BOOL BerechneHoelzer(CTraegerArray& flaechen)
    {
        (void)flaechen;
        return FALSE;
    }
    // After the planes the position rests on were recomputed, with the computation's flag word;
    // the member kinds fill it in.
    virtual void Aktualisieren(DWORD dwFlags) { (void)dwFlags; }
    // The footprint of the position's members on the set, a new carrier plane; none here.
    virtual CRefPointer<CTraegerFlaeche> BildeFlaeche(const CTraegerArray& traeger) const;
    // Builds the members from their fields, the parts of the set's planes under them, and the set.
    // Until the member kinds cut members by their fields, the members are computed on the set.
    virtual void BerechneHoelzerAusFeldern(CTraegerArray& felder, CGesbeFla& set)
    {
        (void)felder;
        BerechneHoelzer(set);
    }
    // Runs after the building computation updated the position; positions whose neighbours follow
    // them fill it in.
    virtual void NachAktualisierung() {}
    // Whether the building computation recomputes the position's geometry.
    virtual BOOL IstBerechenbar() const { return TRUE; }
    // A position without members and graphic face, which its owner deletes.
    virtual BOOL IstLeer() const { return GetHolzAnzahl() == 0 && !GetFlaeche(); }
    // The point the position's members are placed by: the frame's reference point.
    virtual CPunkt GetBezugspunkt() const { return m_rahmen[3]; }
    // The division the position belongs to; none here.
    virtual CTeilung* GetTeilung() const { return nullptr; }
    // The position when it is a division's position, else null.
    virtual CTeilungsPosition* AlsTeilungsPosition() { return nullptr; }
    // The position this one is placed by (a cleat's rafter); none here.
    virtual CBasePosition* GetBezugsPosition() const { return nullptr; }
    // The carrier plane the position's division refers to (a tie-beam or cleat division's rafter
    // plane); none here.
    virtual CTraegerFlaeche* GetBezugsTraegerFlaeche() const { return nullptr; }
    // The pattern whose head connections the position's members get: its division's, else its own.
    virtual CHolzMuster* GetAnschlussMuster() const { return GetMuster(); }
    // Whether a trimmer in the store refers to the position on either of its sides; only a
    // division's positions can be so referred to.
    virtual BOOL IstAuswechslungsPosition() const { return FALSE; }
    // Whether the position is a division's extra-rafter position, whose members rest in the notches
    // of a notch support.
    virtual BOOL IstBeisparrenPosition() const { return FALSE; }
    // Builds and releases the position's graphic face; the member kinds build it.
    virtual void ErzeugeGrafik() {}
    virtual void LoescheGrafik() { SetFlaeche(nullptr); }

    // The object the position is linked to, null without one; the member kinds make the links
    // and bring the members in line with them.
    CDialogTarget* GetVerknuepfung() const { return m_pVerknuepfung; }
    void SetVerknuepfung(CDialogTarget* pObjekt) { m_pVerknuepfung = pObjekt; }

    // The object the position belongs to, a dormer for instance; the position's wall.
    CDialogTarget* GetBesitzer() const { return m_pBesitzer; }
    void SetBesitzer(CDialogTarget* pBesitzer) { m_pBesitzer = pBesitzer; }
    CWand* GetWand() const;
    void SetWand(CWand* pWand);
    // The position's graphic face in drawings, null without one.
    CGOFlaeche* GetFlaeche() const;
    void SetFlaeche(CGOFlaeche* pFlaeche);
    // The strut trestles and positions that rest on this position.
    const CList_Ptr<CDialogTarget>& GetAbhaengige() const { return m_Abhaengige; }
    // Enters a dependent once; the count of dependents.
    int AddAbhaengigen(CDialogTarget* pAbhaengiger);
    // Whether the dependent was there to take out.
    BOOL EntferneAbhaengigen(const CDialogTarget* pAbhaengiger);
    // Deletes every dependent through its cascade delete and empties the list.
    void LoescheAbhaengige();

    // Values of the position kinds, stored with the position.
    int m_nWert1 = 0;
    int m_nWert2 = 0;
    int m_nWert3 = 0;
    // The bearing distance.
    double m_dLagerabstand = 0.0;

private:
    // The pen and layer of a graphic face of this position's kind.
    WORD GetFlaechenStift() const;
    WORD GetFlaechenLayer() const;
    // The own members in the array form of the store: written from the list, read into it.
    void SerializeHoelzer(CArchive& ar);

    CRefPointer<CHolzMuster> m_pMuster;
    std::array<CPunkt, 4> m_rahmen;
    int m_nNurFlaeche = 0;
    std::vector<CPtr<CPositionsHolz>> m_hoelzer;
    CRefPointer<CGOFlaeche> m_pFlaeche;
    CPtr<CDialogTarget> m_pBesitzer;
    CPtr<CDialogTarget> m_pVerknuepfung;
    CList_Ptr<CDialogTarget> m_Abhaengige;
    CPtr<CWand> m_pWand;
};
DECLARE_RUNTIME_CLASS_OF(CBasePosition)

// A position on a carrier plane.
class CFlaechenPosition : public CBasePosition
{
    DECLARE_SERIAL(CFlaechenPosition)
public:
    CFlaechenPosition();
    // Version 3 written; version 2 held a word before the carrier plane, version 1 only the plane.
    void Serialize(CArchive& ar) override;
    // The pattern's members on the carrier plane; the flag marks the position for the computation.
    CFlaechenPosition(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, int nFlag);
    ~CFlaechenPosition() override;
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override;
    void SetTraegerFlaeche(CTraegerFlaeche* pFlaeche);
    int GetFlag() const { return m_nFlag; }
    void SetFlag(int nFlag) { m_nFlag = nFlag; }

private:
    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    int m_nFlag = 0;
};
DECLARE_RUNTIME_CLASS_OF(CFlaechenPosition)
