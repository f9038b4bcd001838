// The butt joints of a coupled purlin: CKoppelpfette_Stoss splits the purlin's body into pieces at
// some of the rafters it crosses. It keeps one joint place (CStossabstand) for each rafter whose
// centre lies more than a third of the rafter spacing inside both ends of the purlin: the place's
// distance from the purlin's start, a user offset and a state. The crossed rafters follow the
// purlin in the machining's member list, but only the purlin's body is cut.
//
// The places are recomputed from the crossed rafters until the user changes one of them (state 2
// or 3); from then on the user's layout survives every recomputation until it is reset.
#pragma once

#include "core/RefObjectArray.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/machining/StossBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CGraphObjArray;
class CHolz;

// One joint place. State bit 0: no joint is made here; bit 1: the user changed the place.
class CStossabstand : public CRefObject
{
    DECLARE_SERIAL(CStossabstand)
public:
    enum Zustand : int
    {
        kAutomatisch = 0,
        kNichtNoetig = 1,
        kBenutzerGesetzt = 2,
        kBenutzerEntfernt = 3
    };
    static constexpr int kBitOhneStoss = 1;
    static constexpr int kBitBenutzer = 2;

    CStossabstand() = default;
    // The distance with its state and unit; offset and state unset.
    explicit CStossabstand(const Double& abstand) : m_Abstand(abstand) {}

    // Version 1: base distance, user offset, state.
    void Serialize(CArchive& ar) override;

    // Base distance plus user offset.
    double GetOrt() const { return m_Abstand.m_Value + m_Versatz.m_Value; }
    BOOL IstAbgeschaltet() const { return (m_Zustand.m_Value & kBitOhneStoss) != 0; }

    Double m_Abstand;
    Double m_Versatz;
    Int m_Zustand;
};
DECLARE_RUNTIME_CLASS_OF(CStossabstand)

class CKoppelpfette_Stoss : public CStossBearbeitung
{
    DECLARE_SERIAL(CKoppelpfette_Stoss)
public:
    // No places, its own values unset and 0, the joint base's defaults; not in the store.
    CKoppelpfette_Stoss();
    // The joint of the purlin over the crossed rafters with the template's values; it enters the
    // store only when it found at least one place.
    CKoppelpfette_Stoss(CHolz& pfette, const std::vector<CHolz*>& gekreuzte,
                        const CKoppelpfette_Stoss& vorlage);

    // The joint base's part, then version 2 (1 read, without the longest piece): the longest piece,
    // the joint offset, the lap orientation, the joint kind and the places.
    void Serialize(CArchive& ar) override;
    // The joint base's, then the longest piece, the lap orientation, the joint kind and the joint
    // offset, which the division's dialog shows.
    void RegisterWerte() override;

    // The purlin's first joint of this class; without one a new one; with bNeu an existing one
    // recomputes its places. Null on a failure.
    static CKoppelpfette_Stoss* FindeOderErzeugeStoss(CHolz& pfette, const std::vector<CHolz*>& gekreuzte,
                                                      const CKoppelpfette_Stoss& vorlage, BOOL bNeu);
    // The members, the places (unless the user changed one) and the template's values; whether a
    // place exists.
    BOOL BerechneStossabstaende(CHolz& pfette, const std::vector<CHolz*>& gekreuzte,
                                const CKoppelpfette_Stoss& vorlage);
    // The member list becomes the purlin followed by the crossed rafters; a member that leaves it
    // drops the joint from its machinings.
    void AktualisiereHoelzer(CHolz& pfette, const std::vector<CHolz*>& gekreuzte);
    // Whether the user changed any place (state 2 or 3).
    BOOL HatBenutzerStoesse() const;
    // The length from the previous place (from the purlin's start for place 1) to place i, 1-based;
    // 0 beyond the last place.
    double StossAbstand(int i) const;
    // The length rule: whether place i needs a joint, dLaenge the length reached since the last
    // joint. Without a longest piece every place does.
    BOOL StossNoetig(int i, double& dLaenge) const;

    // Cuts the purlin (the first member; the rafters are left as they are) at its places: the
    // automatic places in state 0 that the length rule asks for, or, once the user changed one,
    // every place without bit 0 and no rule; then the joint's bolt holes. Nothing for joint kind 0.
    // Whether it cut.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // "Lap Jointed Purlin Blunt Joint".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The joint base's pick body at each place's base distance (without the offsets), the faces of
    // the later places' bodies added to the first's; null on a failure.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // One pick marker per place, in the places' order, added to the array.
    void ErzeugeWahlobjekte(CGraphObjArray& objekte);
    // Whether single places may be deleted and inserted: for the kinds up to the plain cut (5), not
    // for the offset kinds, which move the whole purlin, nor the tenon.
    BOOL IstEinzelnSchaltbar() const { return m_StossArt.m_Value <= kTrennen; }

    // What the joint tools do to place i (1-based): moved by d (the user's, state bit 1 set), given
    // a state, or every place's offset cleared and its state set.
    void VerschiebeStoss(int i, double d);
    void SetzeZustand(int i, int nZustand);
    void SetzeAlleZurueck(int nZustand);

    int GetStossAnzahl() const { return static_cast<int>(m_Stossabstaende.GetSize()); }
    // Place i, 1-based; null outside.
    CStossabstand* GetStoss(int i) const
    {
        return i >= 1 && i <= GetStossAnzahl() ? m_Stossabstaende.GetAt(i) : nullptr;
    }

    CRefObjectArray<CStossabstand> m_Stossabstaende{1};
    Int m_Lage;
    Int m_StossArt;
    Double m_Stossversatz;
    Double m_MaxLaenge;

private:
    // The pick body handed out, the places' bodies united.
    mutable CRefPointer<CHolzMultiPlane> m_pStossWahlkoerper;
};
DECLARE_RUNTIME_CLASS_OF(CKoppelpfette_Stoss)

// The pick marker of one joint place on the lap-purlin sheet: a face of pen 22 on layer 66, 0.5 by
// 0.5 on the purlin's bottom side at the place, C = L + (base distance + user offset) X + (w / 2) Y
// with L the low corner of the purlin's box, X, Y its frame axes and w its width. A place without
// a joint (state bit 0) shows a diamond, a place with one a square. Not stored; it holds the joint
// without owning it and is made anew with every drawing.
class CWahlobject_CKoppelpfette_Stoss : public CGOFlaeche
{
public:
    static constexpr WORD kStift = 22;
    static constexpr WORD kLayer = 66;
    static constexpr double kHalbeSeite = 0.25;

    // The marker of place nStoss (1-based); an empty face when the joint has no purlin or place.
    CWahlobject_CKoppelpfette_Stoss(CKoppelpfette_Stoss& stoss, int nStoss);

    CKoppelpfette_Stoss* GetStossBearbeitung() const { return m_pStoss; }
    int GetStossNummer() const { return m_StossNummer.m_Value; }
    // The place the marker stands for; null once it is gone.
    CStossabstand* GetStoss() const;

private:
    CPtr<CKoppelpfette_Stoss> m_pStoss;
    Int m_StossNummer;
};
