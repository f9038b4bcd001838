// CKamm: the cogging joint between a hard member (entry 1), which makes the cog, and a soft member
// (entry 2), which receives a pocket where the hard member sits. Two geometries are told apart:
//
// - A head connection: the hard member ends with one head in front of the soft member's side. The
//   pocket is as wide as the hard member along the soft member's axis and as deep as the comb depth
//   of the settings; the hard member's head is lengthened into it by the gap plus that depth.
// - A crossing: the pocket is the part of the soft member that the hard member's cross-section
//   occupies, between the hard member's two sides and behind its near side.
//
// Each pocket is three planes [side, bottom, side] whose normals point into the removed region, so
// that the multi-plane cut takes away what lies in front of all three. All coggings of one soft
// member are cut together (KaemmeBearbeiten): pockets in one bottom plane that touch become one, and
// the pockets of a group are cut as one comb chain.
#pragma once

#include "geometry/Ebene.h"
#include "geometry/Punkt.h"
#include "model/machining/BaseBearbeitung.h"

#include <vector>

class CKamm : public CBaseBearbeitung
{
    DECLARE_SERIAL(CKamm)
public:
    // The face kind of the pocket faces.
    static constexpr int kKammFlaeche = 20;

    CKamm() = default;
    // The cogging of the hard member into the soft one, placed by the user (nUser 1) or the
    // computation; an older joint of the two goes. It attaches itself and, with bSpeichern, enters
    // the project store; a derived kind enters it once whole, so that the store files it by its
    // own class.
    CKamm(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nUser, BOOL bSpeichern = TRUE);

    // The coggings have no dialog of their own.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override { (void)bModal, (void)nCBID, (void)uData; }
    // The pocket faces of the soft member (kind 20, in the order side, bottom, side), the direction
    // of the pocket's bottom edges and their points P1 (bottom meets face 1) and P2 (face 3 meets the
    // bottom). FALSE for the hard member, without both bodies, when the bodies do not touch, or when
    // the pocket has no width.
    virtual BOOL GetFlaechen(CBearbeitetesHolz* pWeichHolz, CRefObjectArray<CFlaeche>& flaechen,
                             CPunkt& richtung, CPunkt& p1, CPunkt& p2);

    // "Comb, 2nd timber" for the hard member, else "Comb, 1st timber".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The hard member's head is lengthened into the pocket (answers FALSE); the soft member gets its
    // pocket. Nothing when another contour joint joins the same two members.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // A deleted member: as the base; when it is the hard member, the soft members are computed anew
    // afterwards, last first.
    BOOL OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }
    BOOL IstKammArt() const override { return TRUE; }
    BOOL IstHolzHolz() const override { return TRUE; }

    // The head-connection test of the hard member H (entry 1) against W, the other of the two
    // members given. With holz1 not H the call serves H itself: its head is lengthened into W by the
    // gap plus the comb depth. Otherwise the pocket planes [G1, B, G2] for W. FALSE when H has no
    // head in front of W's side.
    BOOL HartHolz_hat_kopfanschluss(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2,
                                    std::vector<CEbene>& ebenen);
    // The pocket planes of a crossing: the hard member's sides but the one whose normal is v (v
    // points from the soft member to the hard one), turned inwards, ordered side, bottom, side;
    // empty with fewer than three.
    void BildeSchnittEbenen(std::vector<CEbene>& ebenen, const CPunkt& v) const;
    // Least and greatest signed distance of the member's body corners from the plane; unchanged
    // without a body.
    static void AbstandHolzEbene(double& dMin, double& dMax, const CBearbeitetesHolz& holz,
                                 const CEbene& ebene);
    // Whether either member holds another contour joint between the same two that is no cogging.
    BOOL HatAndereVerbindung() const;

    // The grouped cut of all cogging joints of the soft member among the machinings: they leave the
    // array, and their pockets are cut into the soft member, one comb chain per group.
    static void KaemmeBearbeiten(CBearbeitungsFolge& bearbeitungen, CBearbeitetesHolz* pWeichHolz);
    // The first cogging in the member's list whose entry 2 is the other member; with bBeide also the
    // other way round. Null when there is none or no other member.
    static CKamm* FindeKamm(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes, BOOL bBeide);

    // The machining base, then version 1 and nothing; only version 1 is read.
    void Serialize(CArchive& ar) override;

protected:
    // The comb depth of the settings for the current project's kind.
    static double Kammtiefe();
    // The line where the two faces' planes meet: its direction and a point; FALSE when parallel.
    static BOOL Schnittlinie(const CFlaeche& a, const CFlaeche& b, CPunkt& richtung, CPunkt& punkt);
};
DECLARE_RUNTIME_CLASS_OF(CKamm)
