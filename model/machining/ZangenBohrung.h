// The bolts the building computation puts through a double tie and a member it meets: through a
// purlin (CZangenPfetteBohrung) or a rafter the tie clasps (CZangenSparrenBohrung). A bolt is made
// by the computation (user flag 0), holds the tie first and the other member second, and cuts
// nothing itself: its drilled connection of kind 1 makes the hole through both. Deleting the bolt
// deletes its connection and drillings; a drilling of kind 1 whose member goes deletes the bolt that
// holds it (Bohrung.cpp).
#pragma once

#include "core/RefPointer.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/BohrungsVerbindung.h"

class CBaseZangenBohrung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CBaseZangenBohrung)
public:
    // The version written; 1 (without the connection) and 2 are read.
    static constexpr WORD kVersion = 2;

    CBaseZangenBohrung() = default;
    // The bolt through the tie and the member: an older bolt of the two goes, then the drilled
    // connection of both with the settings' bolt diameter for a rafter (the second) or else the
    // drill diameter (the first), which drills at once.
    CBaseZangenBohrung(CBearbeitetesHolz& zange, CBearbeitetesHolz& holz);
    // Deletes the connection and both drillings.
    ~CBaseZangenBohrung() override;

    // A bolt that is deleted deletes its connection and drillings before it lets its members go.
    void OnBearbMessageAll(int nNachricht) override;
    // No text of its own; the kinds name themselves.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;

    // Deletes the first bolt in the tie's list that names the other member; an entry that fails is
    // reported and the walk goes on with the next.
    void KillAlteBearbeitung(CBearbeitetesHolz* pZange, CBearbeitetesHolz* pAnderes) override
    {
        LoescheBolzen(pZange, pAnderes);
    }
    static void LoescheBolzen(CBearbeitetesHolz* pZange, CBearbeitetesHolz* pAnderes);
    // The connection does the cutting.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL IstHolzHolz() const override { return TRUE; }
    // No values of its own.
    void RegisterWerte() override {}

    CBohrungsVerbindung* GetVerbindung() const { return m_pVerbindung; }
    // Whether the drilling is the bolt's connection or one of its drillings.
    BOOL HaeltBohrung(const CBohrung* pBohrung) const;
    // The bolt in the store that holds the drilling, or null.
    static CBaseZangenBohrung* FindeBesitzer(const CBohrung& bohrung);

    // The machining's part, then version 2: the connection, the first and the second drilling as
    // object references; version 1 without the connection.
    void Serialize(CArchive& ar) override;

private:
    // The connection and the drillings deleted and forgotten.
    void LoescheTeile();

    CPtr<CBohrungsVerbindung> m_pVerbindung;
    CRefPointer<CBohrung> m_pBohrung1;
    CRefPointer<CBohrung> m_pBohrung2;
};
DECLARE_RUNTIME_CLASS_OF(CBaseZangenBohrung)

class CZangenPfetteBohrung : public CBaseZangenBohrung
{
    DECLARE_SERIAL(CZangenPfetteBohrung)
public:
    static constexpr WORD kVersion = 1;
    CZangenPfetteBohrung() = default;
    // The bolt, entered in the store.
    CZangenPfetteBohrung(CBearbeitetesHolz& zange, CBearbeitetesHolz& pfette);
    // "Double Tie - Purlin drill hole".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The bolt's part, then version 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CZangenPfetteBohrung)

class CZangenSparrenBohrung : public CBaseZangenBohrung
{
    DECLARE_SERIAL(CZangenSparrenBohrung)
public:
    static constexpr WORD kVersion = 1;
    CZangenSparrenBohrung() = default;
    CZangenSparrenBohrung(CBearbeitetesHolz& zange, CBearbeitetesHolz& sparren);
    // "Double Tie - Rafter drill hole".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CZangenSparrenBohrung)
