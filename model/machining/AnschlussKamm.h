// The cogging joints the member core places by itself when it renews a member's head connections,
// each with the member as its first member:
//
// - CAnschlussKamm, head-connection type 4: the member ends with a head against other members; each
//   of them is found (SucheAnschlussHolz) and gets a connection cogging of its own, a pocket of the
//   comb depth, and the member's head reaches into it. It knows only the head-connection geometry.
// - CStellbrettnut, type 6: a stillage board. Against a hip rafter, an edge rafter or an oblique jack
//   rafter the board's head is set onto the rafter's side face and the rafter stays uncut; any other
//   partner gets a groove between the board's broad faces as deep as the board's head reaches in.
// - CAnschlussFraesung: a post of a timber-frame wall under the rafters and inclined bottom plates
//   that cross its end in the wall's plane. Each partner gets a seat milled in over the post's width,
//   and the post is cut square to its axis at the seat. It is no cogging kind.
//
// Finding no partner places nothing; the member core makes them through ErzeugeFuer. All of them are
// removed (KammKopfEntFernen) before the head connections are renewed. The mortising of posts lives
// in AnschlussFraesung.h, the stillage-board groove in Stellbrettnut.h.
#pragma once

#include "model/machining/Kamm.h"

#include <functional>
#include <vector>

class CBearbeitetesHolz;

class CAnschlussKamm : public CKamm
{
    DECLARE_SERIAL(CAnschlussKamm)
public:
    CAnschlussKamm() = default;
    // The connection cogging of the member into the partner; an older joint of the two goes. With
    // bSpeichern it enters the store, as the cogging does.
    CAnschlussKamm(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nUser,
                   BOOL bSpeichern = TRUE);
    // One connection cogging for every partner the search finds, each partner queued once for the
    // computation's automatic machinings; none without a partner. The number made.
    static int ErzeugeFuer(CBearbeitetesHolz& hartHolz, int nUser);

    // Appends the members the hard member ends against, each once: square to its axis, reaching
    // into its box extended 0.002 along its axis but, unless it is a connecting timber, not deeper
    // than twice the comb depth, and straddling its start or end plane.
    virtual void SucheAnschlussHolz(CBearbeitetesHolz& hartHolz, std::vector<CBearbeitetesHolz*>& hoelzer);
    // The pocket faces of one partner from the head-connection test, and the line where the bottom
    // meets face 1; FALSE for the hard member or without a head connection.
    virtual BOOL GetAnschlussFlaechen(CBearbeitetesHolz* pWeichHolz, CRefObjectArray<CFlaeche>& flaechen,
                                      CPunkt& richtung, CPunkt& p1);

    int GetKopfAnschlussArt() const override { return 4; }
    // "Sunk in, 1st timber" for the hard member, else "Sunk in, 2nd timber".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The hard member's head is lengthened into the partner (FALSE); without a partner the machining
    // deletes itself. The partner gets its pocket.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The cogging's part, then version 1 and nothing; only version 1 is read.
    void Serialize(CArchive& ar) override;

protected:
    // Makes one machining for every partner of the list, in order, each partner queued once for the
    // computation's automatic machinings; a failure ends the making and is shown with /CATCH. The
    // number made.
    static int ErzeugeJePartner(const std::vector<CBearbeitetesHolz*>& partner,
                                const std::function<void(CBearbeitetesHolz&)>& mache, LPCTSTR pszWo);
};
DECLARE_RUNTIME_CLASS_OF(CAnschlussKamm)

// Deletes the connection coggings (and their kinds) whose first member is the member, the last made
// first; one that cannot be deleted does not stop the others.
void KammKopfEntFernen(CBearbeitetesHolz& holz);
