// CFirstSpalt: the ridge gap of a rafter, a vertical cut that shortens the rafter at a ridge purlin
// so that the purlin's gap width (CKantenPfette::GetFirstspalt) stays open along the ridge. The
// rafter passes renew it at every pass: a new one removes the rafter's old ones.
//
// It has no stored class of its own: it is written as the machining base, marked by the base's
// ridge-split flag, and read back as a base machining with that flag, which the next pass removes
// and replaces. Its cut reads the ridge purlins and the ridge lines of the building computation;
// that code lives with them (model/computation/FirstSpaltSchnitt.cpp).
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
    // Appends "Ridge Gap".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;

    // 1 while the member's body without its gaps is asked for (CHolz::GetFirstSpaltKoerper).
    Int m_Schalter;
};
// Stored as the machining base, so that class is its run-time class.
DECLARE_RUNTIME_CLASS_OF_AS(CFirstSpalt, RUNTIME_CLASS(CBaseBearbeitung))
