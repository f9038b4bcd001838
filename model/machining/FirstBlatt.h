// CFirstBlatt: the ridge lap of two rafters of opposite roof planes that cross at the ridge, cut
// as a cross lap (CBlatten) and, when asked for, with one dowel drilling in each rafter at the
// point where the two cross. The first member is the rafter whose pass made the lap. The
// drillings are machinings of their own in the store; the lap points at them without owning them
// and deletes them when it goes or when its drilling is switched off.
#pragma once

#include "core/RefPointer.h"
#include "model/machining/Blatten.h"
#include "model/machining/Bohrung.h"

class CFirstBlatt : public CBlatten
{
    DECLARE_SERIAL(CFirstBlatt)
public:
    // The version written; 1 and 2 (the same fields) are read.
    static constexpr WORD kVersion = 1;
    static constexpr WORD kHoechsteVersion = 2;
    // The face kind of a ridge head section: with one, the ridge lap has no drilling.
    static constexpr int kFirstAbschnitt = 6;

    // For reading: no drillings, without drilling.
    CFirstBlatt() = default;
    // The lap of the rafter with the opposite one: the first lap of any kind of the two goes, the
    // new one enters the store; the lap side follows the "Firstblattseite" setting (1: the other
    // side, turn 2).
    CFirstBlatt(CBearbeitetesHolz& sparren, CBearbeitetesHolz& gegenSparren, BOOL bMitBohrung);
    ~CFirstBlatt() override;

    BOOL IstMitBohrung() const { return m_nMitBohrung != 0; }
    // Switching the drilling off deletes both drillings.
    void SetMitBohrung(BOOL bMitBohrung);
    // The drilling in the member (the first drilling for the first member), or null.
    CBohrung* GetBohrung(const CBearbeitetesHolz& holz) const;

    // Deletes itself (the members parallel) or its drillings (a member missing, or either with a
    // ridge head section) and answers FALSE; otherwise places the member's drilling at the bolt
    // point, cuts the lap and drills, and answers TRUE.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // A lap that is deleted deletes its drillings before it lets its members go.
    void OnBearbMessageAll(int nNachricht) override;

    // The lap's part, then the version word, both drillings as references and the drilling flag
    // as a 32-bit integer.
    void Serialize(CArchive& ar) override;

private:
    void LoescheBohrungen();
    // Places the member's drilling at the bolt point of the two crossing members, made when absent.
    void Bohre(CBearbeitetesHolz& holz, const CBearbeitetesHolz& partner);

    CPtr<CBohrung> m_pBohrung1;
    CPtr<CBohrung> m_pBohrung2;
    int m_nMitBohrung = 0;
};
DECLARE_RUNTIME_CLASS_OF(CFirstBlatt)

// The first ridge lap of the rafter, in list order, or null.
CFirstBlatt* FindeFirstBlatt(const CBearbeitetesHolz& sparren);
// Deletes the rafter's first ridge lap and recomputes the rafter; the former partner, or null.
CBearbeitetesHolz* LoescheFirstBlatt(CBearbeitetesHolz& sparren);
// Deletes every ridge lap that joins exactly the two rafters, recomputing the first after each.
void LoescheFirstBlattZwischen(CBearbeitetesHolz& sparren, const CBearbeitetesHolz& anderer);
