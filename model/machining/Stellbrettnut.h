// CStellbrettnut: the head connection of type 6 between a stillage board (the first member), which
// stands on a roof plane, and each member its heads run against. Against a hip rafter, an edge rafter
// or an oblique jack rafter the board's head is set onto the rafter's side face and the rafter stays
// uncut. Any other partner gets a groove bounded by the board's two broad faces and its head plane,
// open along the board's width, as deep as the head reaches in. The grouped comb cut passes it by.
#pragma once

#include "model/machining/AnschlussKamm.h"
#include "values/Int.h"

class CStellbrettnut : public CAnschlussKamm
{
    DECLARE_SERIAL(CStellbrettnut)
public:
    // The face kind of the groove's faces.
    static constexpr int kNutFlaeche = 21;

    CStellbrettnut() = default;
    // The groove of the board at the partner; an older joint of the two goes.
    CStellbrettnut(CBearbeitetesHolz& brett, CBearbeitetesHolz& partner, int nUser);
    // One groove for every partner: the hip-rafter kinds the board's body meets, then the members
    // square to it that reach into its box; each partner queued once. The number made.
    static int ErzeugeFuer(CBearbeitetesHolz& brett, int nUser);

    // Square to the board's axis and reaching into its box extended 0.002 along its axis.
    void SucheAnschlussHolz(CBearbeitetesHolz& brett, std::vector<CBearbeitetesHolz*>& hoelzer) override;
    // The groove builds its faces itself.
    BOOL GetAnschlussFlaechen(CBearbeitetesHolz*, CRefObjectArray<CFlaeche>&, CPunkt&, CPunkt&) override
    {
        return FALSE;
    }
    int GetKopfAnschlussArt() const override { return 6; }
    // "Stillage Board groove" for the board, else "Stillage Board, head".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The board alone with this groove reports no body from now on (TRUE); against a hip-rafter kind
    // its head is set onto the rafter (TRUE); any other partner gets its groove. Otherwise FALSE.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The head of the board that meets the partner: 5 the start, 6 the end, 0 none found.
    int GetKopfseite() const { return m_Kopfseite.m_Value; }

    // The connection cogging's part, then version 1 and the head code as a typed value; only
    // version 1 is read.
    void Serialize(CArchive& ar) override;

    // The groove planes [S1, K, S2]: the board's broad faces facing each other and its head plane
    // turned into the board, for the head the partner lies mainly in front of. FALSE when neither.
    BOOL NutEbenen(CBearbeitetesHolz& brett, CBearbeitetesHolz& partner, std::vector<CEbene>& ebenen);

private:
    // Sets the board's head onto the rafter's side face that lies on the board's carrier plane.
    void An_Gratsparren_Stutzen(CBearbeitetesHolz& brett, CBearbeitetesHolz& sparren);

    Int m_Kopfseite;
};
DECLARE_RUNTIME_CLASS_OF(CStellbrettnut)

// A hip rafter, an edge rafter or an oblique jack rafter, with a position.
bool IstGratsparrenArt(CBearbeitetesHolz& holz);
