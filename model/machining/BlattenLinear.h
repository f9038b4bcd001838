// CBlatten_Linear: the lengthwise lap of two members that lie in line, end to end. Each member is
// lengthened by 5 towards the other and then cut back to a half lap of the lap length L, centred on
// its own end that meets the other, so that the two laps overlap by L; bolts may go through the lap.
// It is a butt joint with two members and its own geometry; the joint's fields keep their meaning
// (the lap length, the bolt count and diameter, the first-lap position), its position is set at
// every application.
//
// The lap (Arbeitsdaten, then the lap planes of the ordinary lap): the working plane is spanned by
// the member's axis X and the across vector V, the one of Y and Z that stands upright (first-lap
// positions 2 and 4) or lies flat (1 and 3), turned so that the two members keep opposite halves.
// It is moved into the middle of the range both members share across it; the lap's two shoulders
// stand square to it at the ends of the lap, p1 and p2, L apart on the member's axis, and the three
// planes (shoulder at p1, halving plane, shoulder at p2) cut the member by a reversed multi-plane
// cut. Positions 1 and 4 turn the working plane over; the member keeps the half it faces, and the
// bolts run from the halving plane into that half.
#pragma once

#include "model/machining/StossBearbeitung.h"

class CEbene;

class CBlatten_Linear : public CStossBearbeitung
{
    DECLARE_SERIAL(CBlatten_Linear)
public:
    // How far each member is lengthened towards the other before the lap cuts it back.
    static constexpr double kVerlaengerung = 5.0;

    // For reading: the butt joint's defaults.
    CBlatten_Linear() = default;
    // The lap of the two members: lap length 0.5, a third of the first member's depth, the first lap
    // at position 1 (2 when the first member lies in a wall). It enters the project store, joins both
    // members, has them computed anew and highlighted, and opens its dialog.
    CBlatten_Linear(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2);
    // While the computation runs the bolts leave the second member too.
    ~CBlatten_Linear() override;

    // The butt joint's part, then version 1 and nothing.
    void Serialize(CArchive& ar) override;

    // The modeless dialog of the first-lap position, the lap length and the bolts.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // Every changed input that the lap can use has both members computed anew at once.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: a value the lap cannot use is told by name and the dialog stays open; else both members
    // computed with the values, the lap command started again.
    int EndData(UINT nCBID, void* uData) override;
    // The lap length above the tolerance and half of it within the lengthening; then the bolts.
    SUngueltigerWert PruefeWerte() const override;
    // Cancel: that of the butt joint, a new lap taken off both members.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    BOOL IstHolzHolz() const override { return TRUE; }
    // Lengthens the member towards the other and cuts its half of the lap, with its bolts; whether
    // the lap was cut. A joint that lost a member or a body deletes itself.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The working plane, the lap's ends and the member's axis and across vector of member Holz1
    // against Holz2 at its side Seite (5 the start, 6 the end); p1 and p2 come in as Holz1's box
    // corners.
    void Arbeitsdaten(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2, int nSeite, CEbene& arbeitsEbene,
                      CPunkt& p1, CPunkt& p2, CPunkt& lVektor1, CPunkt& lVektor2);

protected:
    // Cancelling a new lap takes it off both members; see the butt joint.
    void LoeseVonHoelzern() override;

private:
    // The stored first-lap position of the dialog's 0-based choice: one step on for a first member
    // in a wall, whose position the opening turned one step back.
    int LageAusWahl() const;
    // Both members computed anew with their machinings.
    void AktualisiereBeide() const;
    // The member's drillings of the joint replaced by the bolts at the points: only the other
    // member's live drillings stay in the list beside the new ones.
    void BohreNeuAn(CBearbeitetesHolz& holz, const CBearbeitetesHolz& anderes,
                    const std::vector<CPunkt>& punkte, const CPunkt& richtung, double dTiefe);
};
DECLARE_RUNTIME_CLASS_OF(CBlatten_Linear)
