// CScherzapfen: the bridle joint of two members that meet at their heads in a common plane. Both
// heads are cut at the partner's far side, as for the corner lap (Blatten.h); the first member then
// gets a fork, a slot of the tenon thickness t through the middle of the range both members share
// across the lap plane E, and the second member the tenon of that thickness that fits into it.
// t = 0.04 m, or a third of the shared range when that is more. With P1 and P2 the corners of the
// crossing on the partner's far and near side and Xo the partner's length direction:
//   fork  (faces of kind 25): E + t/2 turned over, the partner's near side through P2 (P1 in front),
//         E − t/2;
//   tenon (faces of kind 24): the near side through P2, E + t/2, the far side through P1 (P2
//         behind it, a face of the member's head kind), E − t/2 turned over, the near side again.
#pragma once

#include "model/machining/Blatten.h"

class CScherzapfen : public CBlatten
{
    DECLARE_SERIAL(CScherzapfen)
public:
    static constexpr WORD kVersion = 1;
    // The face kinds of the tenon and of the fork.
    static constexpr int kZapfenFlaeche = 24;
    static constexpr int kGabelFlaeche = 25;
    // The least tenon thickness.
    static constexpr double kMindestDicke = 0.04;

    CScherzapfen() = default;
    // The fork in A's head of face kind nKopfA (5 the start, 6 the end), the tenon in B's head of
    // kind nKopfB; an older bridle joint of the two goes. It enters the project store.
    CScherzapfen(CBearbeitetesHolz& a, CBearbeitetesHolz& b, int nKopfA, int nKopfB);

    // The tenon thickness for the range both members share across the lap plane.
    static double Dicke(double dUeberlappung);

    // "Forked Tenon Joint, Mortise" on the first member, "Forked Tenon Joint, Tenon" on any other.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // No pick body of its own.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // The head cut at the partner's far side, then the fork or the tenon; FALSE without both bodies,
    // for a member not its own, or when the members share no range across the lap plane.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The lap's part, then version 1 and nothing.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CScherzapfen)
