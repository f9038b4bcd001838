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
#include "model/positions/PositionsEcke.h"
#include "model/positions/PositionsHolz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/DialogTarget.h"

#include <array>
#include <vector>

class CAffineAbbildung;
class CDC;
class CEbene;
class CGraphObjArray;
class CRect2D;
class CZeichenBereich;
class CBoden;
class CDataBaseObject;
class CEckeWandWand;
class CDachflaechenDialogTyp;
class CFlaechenPosition;
class CGefachPosition;
class CGesbeFla;
class CKantenPosition;
class CMatrix;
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

    // The position's kind: its pattern's; "Unknown timber" without a pattern.
    UINT GetNameID() const override { return GetMuster() ? GetMuster()->GetNameID() : IDS_KIND_UNKNOWN; }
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
    // While set the position shows its face only and builds no member contours. Setting it lets
    // every member and piece show itself anew (BasePositionGrafik.cpp).
    int GetNurFlaeche() const { return m_nNurFlaeche; }
    void SetzeNurFlaeche(int nNurFlaeche);

    // The width and thickness of the pattern's cross-section as its orientation shows them; 0
    // without a pattern.
    double GetBreite() const { return GetMuster() ? GetMuster()->GetBreiteMass() : 0.0; }
    double GetStaerke() const { return GetMuster() ? GetMuster()->GetStaerkeMass() : 0.0; }

    // The kind of member the pattern makes, which members show to the user; the kind name here.
    virtual UINT GetHolzArtId() const { return GetNameID(); }

    // The members the position owns, from 1. A split member counts with its pieces wherever the
    // members are counted or indexed.
    // A new member of the position in the project store, pointing back to it; null while no member
    // kind is loaded. The caller enters it among the position's members.
    virtual void ErzeugeHolz(CRefPointer<CPositionsHolz>& pHolz);
    // A member made by ErzeugeHolz, entered in the middle of the row (at count/2 + 1); null as there.
    CHolz* NeuesHolz();
    // Enters a member made elsewhere at the end of the row, once, and points it to the position.
    void AddHolz(CPositionsHolz* pHolz);
    // The members with their pieces, and piece n of them (below 1 the first; null past the last).
    int GetHolzAnzahl() const;
    CHolz* GetHolzNr(int n) const;
    // Appends every member with its pieces, each once; the array's count.
    int SammleHoelzer(CRefObjectArray<CHolz>& ziel) const;
    // Appends the members themselves, without pieces, each once; the array's count.
    int AddHoelzerZu(CRefObjectArray<CHolz>& ziel) const;
    // Deletes member i of the row (nothing outside it), the member given, or all: out of the row
    // and the project store, and through the member cascade delete.
    void LoescheHolz(int i);
    void EntferneHolz(const CPositionsHolz* pHolz);
    void LoescheAlleHoelzer();
    // Adds or deletes members in the middle of the row until the position has n.
    void SetHolzAnzahl(int n);
    // Takes over every member of the other position, which keeps none.
    void UebernehmeHoelzer(CBasePosition& andere);
    // Lets go of the members without deleting them: the store or their new owner keeps them.
    void LoescheHolzListe() { m_Hoelzer.RemoveAll(); }

    // With a carrier plane: a roof plane, a tie-beam plane (kind 7) or a cleat position; without
    // one: edge rafters, hip rafters and purlins.
    BOOL IstDachPosition() const;
    // On a joist layer (kind 6).
    BOOL IstBalkenlagenPosition() const;
    // In a wall plane (kind 5), or on the plane of a layer (kinds 14 to 16) that still has its
    // layer.
    BOOL IstWandOderSchichtPosition() const;

    // ---- the members built on contour faces (BasePositionKontur.cpp)
    // The pattern's frame into the position; FALSE, the frame left, without a pattern or when the
    // pattern defines none.
    BOOL BerechneRahmen();
    // Rebuilds the members on the face set: without a frame every member goes and the recompute
    // mark stays; else the contour faces (the pattern's own, or the member strip cut with the
    // set) build the members and the mark is cleared. Whether there was a frame. A kind that does
    // not build its members yet (BautHoelzer) keeps them, its mark cleared.
    virtual BOOL Berechnen(CTraegerArray& flaechen);
    // The fixed order of member building: the pattern filters, straightens and adapts the contour
    // faces, they take over the carrier's identity, one member per face group gets its group and
    // is queued, the dependents hear of it and the graphic face is made anew. Nothing without a
    // pattern.
    void BaueHoelzer(CTraegerArray& konturFlaechen, CTraegerArray& flaechen);
    // Every contour face becomes a member contour (kind 8, sub-kind 0) with the reference point of
    // the carrier edge, else of the carrier plane; it shares the carrier plane's identity, or
    // along an edge that of the face beside the edge in its own plane, without joining the planes
    // the identity's sets are made of.
    void UebernehmeTraegerDaten(CTraegerArray& konturFlaechen, const CTraegerFlaeche* pTF,
                                const CTraegerKante* pTK) const;
    // Faces of one non-zero number form one group, any other face a group of its own. The group
    // of face n (from 1): the face and its partner, empty when the partner came first.
    static void SammleFlaechenGruppe(CTraegerArray& gruppe, const CTraegerArray& flaechen, int n);
    static int ZaehleFlaechenGruppen(const CTraegerArray& flaechen);
    // Member k takes the k-th face group as its contour faces, is recomputed without machinings,
    // queued for them and given its axis points.
    virtual void SetzeKoerper(CTraegerArray& konturFlaechen);
    // The member's two axis points from the group's corners: the low corner of their box in the
    // member frame moved half the width across, and that point moved half the box's length along.
    void SetzeHolzPunkte(CPositionsHolz& holz, const CTraegerArray& gruppe) const;
    // The strip of the carrier plane the members cover: between their two side lines, a metre
    // beyond the faces at each end, clipped to the plane; null without plane, pattern or extent.
    void BerechneMusterFlaeche(CRefPointer<CTraegerFlaeche>& pStreifen, const CTraegerArray& flaechen) const;
    // The strip a division cuts its fields with: that of a position with a frame, contours and a
    // valid cross-section (a division's position without a pattern takes its division's). The
    // frame is tried, not kept.
    void BerechneTeilungsFlaeche(CRefPointer<CTraegerFlaeche>& pStreifen,
                                 const CTraegerArray& flaechen) const;
    // The contour faces: the strip cut with every face of the set, numbered 0; a purlin's sorted
    // along its length.
    void BerechneStandardKontur(CTraegerArray& konturFlaechen, const CTraegerArray& flaechen) const;

    // Every contour face replaced by its outline dropped onto the plane, the edges keeping their
    // kind and head pattern, the face its number and reference point; edges that shrink below the
    // tolerance go, and a face with two edges or fewer left goes.
    static void ProjiziereKonturFlaechen(CTraegerArray& konturFlaechen, const CEbene& ebene);
    // The end edges of a strip between its two long sides: when exactly two edges of the face's
    // outline run along the X direction, their four ends are ordered by x (then y) in the target
    // plane's frame (null: the global frame); the edge over the first two and the one over the last
    // two are the outputs, each only when longer than the tolerance, the lower start first. The
    // edges are in world coordinates; both outputs are null otherwise.
    void GetStirnKanten(CRefPointer<CTraegerKante>& pKante1, CRefPointer<CTraegerKante>& pKante2,
                        const CTraegerFlaeche* pZiel, const CTraegerFlaeche& flaeche) const;

    // ---- the building computation's calls
    // Appends the carrier planes that the position's members take out of the plane pTF, from the
    // last piece to the first.
    virtual void FehlFlaechen_Pos(CTraegerArray& fehlFlaechen, CTraegerFlaeche* pTF) const;
    // The pattern's missing faces of the member in the plane; none without a pattern.
    virtual void FehlFlaechen_Holz(CTraegerArray& fehlFlaechen, const CHolz* pHolz,
                                   const CTraegerFlaeche& tf) const;
    // Computes the position's members on the set or on the carrier planes (Berechnen).
    virtual void BerechneHoelzer(CGesbeFla& set);
    virtual BOOL BerechneHoelzer(CTraegerArray& flaechen) { return Berechnen(flaechen); }
    // After the planes the position rests on were recomputed, with the computation's flag word;
    // the position kinds that follow their planes fill it in.
    virtual void Aktualisieren(DWORD dwFlags) { (void)dwFlags; }
    // The footprint of the position's members on the set, a new carrier plane: the division strip.
    virtual CRefPointer<CTraegerFlaeche> BildeFlaeche(const CTraegerArray& traeger) const;
    // Builds the members on their fields, the parts of the set's planes the division gave them.
    virtual void BerechneHoelzerAusFeldern(CTraegerArray& felder, CGesbeFla& set)
    {
        (void)set;
        Berechnen(felder);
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
    virtual BOOL IstSonderPosition1() const { return FALSE; }
    // Builds the position's graphic face and face-only flag from the pattern, which must be there,
    // and releases the face.
    virtual void ErzeugeGrafik();
    virtual void LoescheGrafik() { SetFlaeche(nullptr); }

    // ---- the pattern's kind and names (BasePositionAbfragen.cpp)
    // Through the pattern's class, a subclass counting: these throw the null-pointer failure
    // without a pattern.
    BOOL IstPfette() const;
    BOOL IstKantenPfette() const;
    BOOL IstSchwelle() const;
    BOOL IstKantenSchwelle() const;
    BOOL IstSchwelleOderKantenSchwelle() const;
    // Whether the pattern is of exactly that class; FALSE without a pattern.
    BOOL IstPfosten() const;
    BOOL IstStrebe() const;
    BOOL IstRiegel() const;
    BOOL IstBand() const;
    // The pattern's run-time class, null without a pattern.
    CRuntimeClass* GetMusterKlasse() const;
    // Through the kind's names: a free joist, an oblique jack rafter, an edge rafter.
    BOOL IstStich() const { return GetNameID() == IDS_KIND_FREE_JOIST; }
    BOOL IstSchraegSchifter() const { return GetBenutzerBezeichnungId() == IDS_KIND_OBLIQUE_JACK_RAFTER; }
    BOOL IstFlugSparren() const { return GetNameID() == IDS_KIND_EDGE_RAFTER; }
    // The name of the kind as the user sees it: the pattern's; "Unknown timber" without one.
    virtual int GetBenutzerBezeichnungId() const;

    // ---- the position's class
    virtual CFlaechenPosition* AsFlaechenPosition() { return nullptr; }
    virtual CKantenPosition* AsKantenPosition() { return nullptr; }
    virtual CGefachPosition* AsGefachPosition() { return nullptr; }
    virtual BOOL IstTeilungsPosition() const { return FALSE; }
    virtual BOOL IstFlaechenPosition() const { return FALSE; }
    virtual BOOL IstKantenPosition() const { return FALSE; }
    virtual BOOL IstGefachPosition() const { return FALSE; }
    // A dormer's ridge-purlin position.
    virtual BOOL IstSonderPosition2() const { return FALSE; }
    // Whether the members run along a valley board's edge.
    virtual BOOL HatKehlBohlenKante() const { return FALSE; }

    // ---- where the position lies (BasePositionAbfragen.cpp)
    // Copies of the frame's three axis directions, and the rotation whose rows they are.
    void GetRichtungen(CPunkt& x, CPunkt& y, CPunkt& z) const;
    void GetMatrix(CMatrix& matrix) const;
    // The floor the carrier plane belongs to; null without a plane or for another owner.
    CBoden* GetBoden() const;
    // Whether the position belongs to a dormer.
    BOOL IstGaupenPosition() const;
    // The roof-plane definition of the project whose purlin position this is; null when none is.
    CDachflaechenDialogTyp* FindeDachflaechenTyp() const;

    // ---- what lies beside the position (BasePositionNachbarn.cpp)
    // The wall corner that placed the position, looked up once and kept; null when none did.
    CEckeWandWand* GetEcke();
    // For a timber-frame sill's position on a wall, the wall's frame element that holds it; null
    // otherwise.
    CDataBaseObject* GetWandElement() const;
    BOOL HatWandElement() const { return GetWandElement() != nullptr; }
    // The position's division when it reports itself valid, else null.
    CTeilung* GetGueltigenTeilungsPunkt() const;

    // ---- the steps of the building around the members (BasePositionAbfragen.cpp)
    // Moves what the pattern holds of its own geometry; nothing without a pattern.
    virtual void Transformiere(const CAffineAbbildung& abbildung);
    // Whether the members are cut from contour faces.
    virtual BOOL HatKontur() const { return TRUE; }
    // When the whole building is recomputed, and after the members were made.
    virtual void OnAllesBerechnen() {}
    virtual void NachErzeugung() {}
    // Tells every dependent that the position changed.
    virtual void MeldeAbhaengigen();
    // Passes the notification on to every dependent; whether any of them took it.
    BOOL OnAbhaengigeMeldung(int a, int b) override;

    // ---- drawn (BasePositionGrafik.cpp)
    // Paints every member piece; whether there was any.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The rectangles of every member piece together; whether the position has members.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // The graphic objects of every member, its pieces with it, then the graphic face once; whether
    // the position has members.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;
    // Highlights every member that has a body in the views, or takes the highlight off; the views
    // are brought up to date.
    void MarkiereHoelzer(BOOL bMarkieren) const;

    // ---- its dialog (BasePositionBefehle.cpp)
    // The numeric code of the position's kind; 0 for the plain position.
    virtual int GetTyp() const { return 0; }
    // OK of the dialog that the roof-timber sheet opened for its ascending purlins is the sheet's
    // (SteigendePfettenBefehl); any other OK as for every dialog target.
    int EndData(UINT nCBID, void* uData) override;
    // The three ascending-purlin commands go to the roof-timber sheet's take-over, which answers;
    // every other command answers 1.
    static BOOL IstSteigendePfettenBefehl(UINT nBefehl);
    int SteigendePfettenBefehl(UINT nBefehl);
    // Cancel: the roof-timber sheet takes the command (the low word of nCBID) up again; TRUE.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The dialog's button that chooses the pattern's cross-section from the material database;
    // every other button is the dialog's.
    int OnDialogButton(UINT nCommandId) override;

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
    // The member strip of the pattern in the frame (BerechneMusterFlaeche); pStreifen comes in null.
    // pTeile, when given, receives the parts of the strip within the carrier plane where the cut
    // with the plane found them finally: the plain clip, or the pieces of a strip the plane's outline
    // splits (the strip then the whole quadrilateral).
    void BerechneStreifen(CRefPointer<CTraegerFlaeche>& pStreifen, const CTraegerArray& flaechen,
                          const CHolzMuster& muster, const std::array<CPunkt, 4>& rahmen,
                          CTraegerArray* pTeile = nullptr) const;
    // The members in the array form of the store; read, each is entered once.
    void SerializeHoelzer(CArchive& ar);

    CRefPointer<CHolzMuster> m_pMuster;
    std::array<CPunkt, 4> m_rahmen;
    int m_nNurFlaeche = 0;
    CRefObjectMemberArray<CPositionsHolz> m_Hoelzer;
    CRefPointer<CGOFlaeche> m_pFlaeche;
    CPtr<CDialogTarget> m_pBesitzer;
    CPtr<CDialogTarget> m_pVerknuepfung;
    CList_Ptr<CDialogTarget> m_Abhaengige;
    CPtr<CWand> m_pWand;
    CPositionsEcke m_Ecke;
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
    CFlaechenPosition* AsFlaechenPosition() override { return this; }
    BOOL IstFlaechenPosition() const override { return TRUE; }
    int GetFlag() const { return m_nFlag; }
    void SetFlag(int nFlag) { m_nFlag = nFlag; }

private:
    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    int m_nFlag = 0;
};
DECLARE_RUNTIME_CLASS_OF(CFlaechenPosition)

// The dialog button that chooses a cross-section from the material database (44561), for the open
// dialog of the target that shows the patterns' values: the record is offered from the first
// pattern's designation, each pattern gets a cross-section of its own from the chosen record, the
// dialog edits its designation, width and thickness (the sizes enabled when the record lets them be
// edited), and the pattern hears of it. A failure puts every old one back and is noted; without a
// database the user is told. Answers 1 for that button, 0 for any other, which the dialog handles.
int WaehleMusterQuerschnitt(CDialogTarget& ziel, const std::vector<CHolzMuster*>& muster, UINT nCommandId);
