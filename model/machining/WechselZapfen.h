// The trimmer joints: the head joint of a member a trimmer interrupts (rafter, joist, stud or double
// tie) into the trimmer, a tenon CWechselZapfen, a tenon with a peg CWechselZapfenMitBohrung or a
// dovetail CWechselSchwalbe. They are the tenon and dovetail of Zapfen.h and Schwalbe.h with three
// differences: the building computation makes them (user flag 0), they know their trimmer from the
// start (the second member), and they delete themselves once the member's head no longer runs into
// that trimmer. The update that makes and removes them is the computation's
// (model/computation/object/WechselVerbindungen.cpp).
#pragma once

#include "model/machining/Schwalbe.h"

// The shared step of the three: the trimmer must still be the member the head runs into.
bool WechselStehtAmKopf(CKopfBearbeitung& verbindung, CBearbeitetesHolz* pHolz);

class CWechselZapfen : public CZapfen
{
    DECLARE_SERIAL(CWechselZapfen)
public:
    static constexpr WORD kVersion = 1;

    // For reading: the empty tenon.
    CWechselZapfen() = default;
    // The settings' tenon of the trimmed member into the trimmer, at the trimmed member's end that
    // meets it; bMitAbsatz gives both recesses the settings' depth. With bInDatenbank in the store.
    CWechselZapfen(CBearbeitetesHolz& wechsel, CBearbeitetesHolz& holz, bool bMitAbsatz, BOOL bInDatenbank);

    // "Trimmer tenon" on the trimmed member, "Trimmer tenon hole" on any other.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Fails on the trimmer and without both bodies; deletes itself when the head no longer runs
    // into the trimmer; else the tenon's head body.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The tenon's record, then version 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CWechselZapfen)

// The trimmer tenon with the tenon's peg; its joint code stays the tenon's (2 or 7).
class CWechselZapfenMitBohrung : public CWechselZapfen
{
    DECLARE_SERIAL(CWechselZapfenMitBohrung)
public:
    static constexpr WORD kVersion = 1;

    CWechselZapfenMitBohrung() = default;
    CWechselZapfenMitBohrung(CBearbeitetesHolz& wechsel, CBearbeitetesHolz& holz, bool bMitAbsatz,
                             BOOL bInDatenbank);

    // "Trimmer tenon with drill hole" on every member.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    void NachKopfKoerper(const CPunkt ecken[4], const CPunkt& hub) override { Bohre(ecken, hub); }

    // The trimmer tenon's record, then version 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CWechselZapfenMitBohrung)

class CWechselSchwalbe : public CSchwalbe
{
    DECLARE_SERIAL(CWechselSchwalbe)
public:
    static constexpr WORD kVersion = 1;

    // For reading: the head connection's dovetail at the start.
    CWechselSchwalbe() : CSchwalbe(0) {}
    // The settings' dovetail of the trimmed member into the trimmer, in the store.
    CWechselSchwalbe(CBearbeitetesHolz& wechsel, CBearbeitetesHolz& holz);

    // "Trimmer dove tail" on the trimmed member, "Trimmer dove tail hole" on any other.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // As the trimmer tenon's.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The dovetail's record, then version 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CWechselSchwalbe)
