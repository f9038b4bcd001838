// CFirstSpalt: the ridge gap of a rafter, a vertical cut that shortens the rafter at a ridge purlin
// so that the purlin's gap width (CKantenPfette::GetFirstspalt) stays open along the ridge. The
// rafter passes renew it at every pass: a new one removes the rafter's old ones.
//
// It has no stored class of its own: it is written as the machining base and read back as a base
// machining made by the computation, which the start-up after loading (and else the rafter's next
// pass) replaces by a gap of the same number. Its cut reads the ridge purlins and the ridge lines
// of the building computation; that code lives with them (model/computation/FirstSpaltSchnitt.cpp).
#pragma once

#include "model/machining/BaseBearbeitung.h"
#include "values/Int.h"

class CFirstSpalt : public CBaseBearbeitung
{
public:
    // A gap of no member, marked.
    CFirstSpalt();
    // The rafter's gap: its old gaps go first; with bSpeichern it enters the store.
    CFirstSpalt(CBearbeitetesHolz& sparren, BOOL bSpeichern);

    // Cuts the rafter at each ridge purlin with a gap that it meets at the ridge; whether any cut
    // took. Nothing while switched off (m_Schalter 1) or without a body.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // Deletes every ridge gap of the rafter, and every machining marked as one; the other member is
    // not used. A deletion that fails leaves that one and goes on.
    void KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes) override;
    // Whether the machining is what a stored gap reads back as: exactly the machining base, made by
    // the computation (no other kind is stored as the base).
    static BOOL IstGelesen(const CBaseBearbeitung& bearbeitung);
    // Whether a ridge purlin with a gap lies on a ridge of one of the rafter's carrier planes: only
    // there the pass gives the rafter a gap (code with the cut).
    static BOOL HatFirstpfetteMitSpalt(const CBearbeitetesHolz& sparren);
    // Whether the rafter holds a gap made since the project was read, and none read back: then the
    // pass keeps it, so that a building that did not change is computed to the same machinings.
    static BOOL HatFirstSpalt(const CBearbeitetesHolz& sparren);
    // The pass's gap of a rafter, hip or verge rafter: one where a ridge purlin with a gap lies on a
    // ridge of its planes (an earlier pass's stays), none elsewhere, since there it cuts nothing.
    static void ErneuereFuer(CBearbeitetesHolz& sparren);
    // Appends "Ridge Gap".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;

    // 1 while the member's body without its gaps is asked for (CHolz::GetFirstSpaltKoerper).
    Int m_Schalter;
};
// Stored as the machining base, so that class is its run-time class.
DECLARE_RUNTIME_CLASS_OF_AS(CFirstSpalt, RUNTIME_CLASS(CBaseBearbeitung))
