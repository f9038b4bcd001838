// The lap joint (halving) of two members. Each member loses the part of its body that the other
// occupies, on opposite sides of a common lap plane laid into the middle of the range in which both
// bodies overlap, so that the members cross or meet flush. One class covers the cross lap (a housing
// between the partner's two sides), the corner lap (the member ends flush with the partner's far
// side and its housing runs out at its end) and the lap with step (BlattVersatz.h). CBlatten_T_Ecke
// corner-laps the member that ends at a T and houses the through member; CBlattenGaupenPfosten is the
// lap the computation lays between a dormer post and a rafter.
//
// The crossing (BerechneKreuzung): the lap plane L is spanned by both length directions, its normal
// pointing down for the first member and up for the second (a turn, Wendung 2, flips both), so the
// two lose complementary halves. The members' footprints in L give the two lines of each member's
// sides; where A's sides cut B's lie the four corners of the crossing parallelogram, c1 the corner
// nearer A's lap end on B's far side. The housing of A is the strip between B's two sides on the
// lap-plane side of L (ErzeugeBlattEbenen).
#pragma once

#include "geometry/Ebene.h"
#include "geometry/Punkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BeziehungsBearbeitungen.h"
#include "values/Double.h"

#include <vector>

// What the crossing of member A with its partner B gives: the lap plane L, both length directions
// towards the lap ends, the corners (c1, c2 one diagonal, c3, c4 the other) and B's far side S.
struct CBlattKreuzung
{
    CEbene lap;
    CPunkt dA, dB;
    CPunkt c1, c2, c3, c4;
    // c1 and c2 were found; c3 and c4 each when their lines meet.
    bool bEcken = false;
    bool bEcke3 = false, bEcke4 = false;
    CEbene aussen{CPunkt(0.0, 0.0, 1.0), 0.0};
};

class CBlatten : public CBaseBearbeitung, public CVerbindungsFragen
{
    DECLARE_SERIAL(CBlatten)
public:
    // The face kinds of the housings: the plain lap and the lap with step.
    static constexpr int kBlattFlaeche = 10;
    static constexpr int kVersatzFlaeche = 26;
    // The step's length a new lap with step starts with; its depth comes from the settings.
    static constexpr double kVersatzlaenge = 0.04;

    // For reading: the flags and head codes 0, both step values unset.
    CBlatten();
    // Cross lap (Eck 0) or corner lap (low byte of Eck set) of Holz1 with Holz2, the head codes of
    // the ends that carry it (0: found on the first cut). An older lap of the two goes.
    CBlatten(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2, int nEnde1, int nEnde2, int nEck);
    // Lap with step: Holz1 carries the joint at its end Ende1, Holz2 the comb (end code 6). The step
    // depth is the settings' face depth of notches, its length kVersatzlaenge.
    CBlatten(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2, int nEnde1);

    // The cut of the lap with step (BlattVersatz.cpp); whether the last cut made took.
    virtual BOOL ModifyKoerperMitVersatz(CBearbeitetesHolz& weichHolz);
    // The head code of the member's lap end: HolzEnde1 for the first member, else HolzEnde2.
    virtual int GetHolzEnde(const CBearbeitetesHolz* pHolz) const;
    virtual BOOL IstEckblatt() const { return m_nEckblatt; }

    BOOL IstMitVersatz() const { return m_nMitVersatz; }
    const Double& GetVersatztiefe() const { return m_Versatztiefe; }
    const Double& GetVersatzlaenge() const { return m_Versatzlaenge; }
    void SetVersatz(double dTiefe, double dLaenge);

    // One turn flips the lap to the member's other side.
    int GetWendezahl() const override { return 2; }
    // "Straight Halved Joint" for a corner lap, "Step Joint" with step, else "Cross Joint".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The prism both members share; null when it cannot be built.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // Whether the crossing area reaches into the band of the member's width around its reference
    // side.
    bool UeberlapptHolz(const CBearbeitetesHolz* pHolz) const override;
    // The member's length direction towards its lap end; null when a member is missing.
    CRefPointer<CObjPunkt> GetVerbindungsPunkt(const CBearbeitetesHolz& holz) const override;
    // Cuts the lap out of the member's body; whether it did.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }
    BOOL IstBlattOderStoss() const override { return TRUE; }
    BOOL IstHolzHolz() const override { return TRUE; }
    BOOL IstVerbindung() const override { return TRUE; }

    // The machining's part, version 4 (1 to 4 read): the step depth and length as typed values, then
    // the step flag, both head codes and the corner flag as 32-bit integers; version 3 without the
    // step, version 2 the corner flag alone, version 1 nothing.
    void Serialize(CArchive& ar) override;

    // The crossing of member A with partner B, into the lap plane the caller starts it with; the
    // plane stays as it was when A has no body points or the members are parallel.
    CBlattKreuzung BerechneKreuzung(const CBearbeitetesHolz& a, const CBearbeitetesHolz& b,
                                    const CEbene& start) const;

protected:
    // The head code the member's cut finds when the lap has none yet: 6, or 5 when the partner
    // meets it in its start half.
    void BestimmeHolzEnde(CBearbeitetesHolz& weichHolz, const CBearbeitetesHolz& partner);
    // The member's part of the lap that is not the given one; null when neither member is it.
    CBearbeitetesHolz* GetPartner(const CBearbeitetesHolz& holz) const;
    // Deletes the first lap of the member's list that passes the test and names the other member.
    static void LoescheAltesBlatt(CBearbeitetesHolz& holz, const CBearbeitetesHolz& anderes,
                                  bool (*pArt)(const CBaseBearbeitung&));

    int m_nEckblatt = 0;
    int m_nMitVersatz = 0;
    int m_nHolzEnde1 = 0;
    int m_nHolzEnde2 = 0;
    Double m_Versatztiefe;
    Double m_Versatzlaenge;

private:
    mutable CRefPointer<CHolzMultiPlane> m_pWahlkoerper;
};
DECLARE_RUNTIME_CLASS_OF(CBlatten)

// The plane through p spanned by u and n, its normal turned so that q lies on its positive side.
CEbene SeiteZu(const CPunkt& p, const CPunkt& u, const CPunkt& n, const CPunkt& q);

// The housing planes of member A at partner B: B's side through c2, the lap plane, B's side through
// c1, the sides' normals into the strip between them. L is moved to the middle of the range both
// bodies share along it and c1, c2 with it. Empty when the ranges do not overlap by more than the
// tolerance.
std::vector<CEbene> ErzeugeBlattEbenen(CEbene& lap, const CBearbeitetesHolz& a, const CBearbeitetesHolz& b,
                                       CPunkt& c1, CPunkt& c2, const CPunkt& dB);

// The lap at a T-corner: the member that ends at the T (the second argument, the first member) is
// corner-lapped, the through member housed between its sides.
class CBlatten_T_Ecke : public CBlatten
{
    DECLARE_SERIAL(CBlatten_T_Ecke)
public:
    CBlatten_T_Ecke() = default;
    CBlatten_T_Ecke(CBearbeitetesHolz& durchgehend, CBearbeitetesHolz& endend);
    // Sets the corner flag for the member's cut, then cuts as a lap.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // The lap's part, then version 1 and nothing.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CBlatten_T_Ecke)

// The lap between a dormer post and a rafter, laid by the computation at both members' start heads.
class CBlattenGaupenPfosten : public CBlatten
{
    DECLARE_SERIAL(CBlattenGaupenPfosten)
public:
    CBlattenGaupenPfosten() = default;
    CBlattenGaupenPfosten(CBearbeitetesHolz& pfosten, CBearbeitetesHolz& sparren);
    // The lap's part, then version 2 (1 read) and nothing.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CBlattenGaupenPfosten)
