// CSchnittBearbeitung: lengthens or shortens a member at one head so that it ends exactly at a plane
// (mode 1) or at the faces of another member it meets (modes 2 and 3). The head is first pushed
// past the target and then cut back, so one operation serves for both. In modes 2 and 3 entry 1 is
// the member the cut is made at and entry 2 the member that is cut; mode 3 is the connecting member's
// cut, which a newer joint of the same members does not replace.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjEbene.h"
#include "model/machining/BaseBearbeitung.h"

class CSchnittBearbeitung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CSchnittBearbeitung)
public:
    static constexpr WORD kVersion = 5;
    static constexpr int kModusEbene = 1;
    static constexpr int kModusHolz = 2;
    static constexpr int kModusVerbindungsHolz = 3;
    // The value every cut stores beside its mode; nothing reads it.
    static constexpr int kArt = 8;
    // How far beyond the plane a head is pushed before the plane cut.
    static constexpr double kUeberstandEbene = 1.0;
    // How far a head is pushed before the cut at a member.
    static constexpr double kUeberstandHolz = 50.0;

    // For reading: no planes, mode -1, head 0.
    CSchnittBearbeitung() = default;
    // The cut of the member's head (5 the start, 6 the end, 0 found at the first application) at the
    // plane; it replaces the older cut at a member of that head and enters the project store.
    CSchnittBearbeitung(CBearbeitetesHolz& holz, const CEbene& ebene, int nKopfSeite, int nModus);
    // The cut of member B's head at member A (mode 2, or 3 for a connecting member); it enters the
    // project store and replaces B's older cut at a member of that head.
    CSchnittBearbeitung(CBearbeitetesHolz& holzA, CBearbeitetesHolz& holzB, int nKopfSeite, int nModus);

    int GetModus() const { return m_nModus; }
    int GetKopfArt() const { return m_nKopfSeite; }
    int GetArt() const { return m_nArt; }
    const CRefObjectArray<CObjEbene>& GetSchnittebenen() const { return m_Schnittebenen; }

    // Mode 1 "Lengthen/Shorten at edge"; modes 2 and 3 the first or second timber's text; others
    // write nothing.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The member the cut is made at going deletes the cut.
    BOOL OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz) override;
    // Mode 1: the member ends at the plane. Modes 2 and 3: the member the cut is made at is left
    // alone and its partner queued for its automatic machinings (FALSE); the partner ends at its
    // faces. FALSE without a body, a plane or the other member's body.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }
    BOOL IstHolzHolz() const override { return m_nModus == kModusHolz || m_nModus == kModusVerbindungsHolz; }
    // Deletes the first other cut of the soft member's list that has it as entry 1 or 2.
    void KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes) override;
    // Entry 1 in modes 2 and 3.
    void GetHartHoelzer(std::vector<CBearbeitetesHolz*>& hoelzer) const override;
    // The base's soft members, and entry 1 in mode 1.
    void GetWeichHoelzer(std::vector<CBearbeitetesHolz*>& hoelzer) const override;
    void Transformiere(const CAffineAbbildung* pAbbildung) override;
    // A cut has no dialog.
    void DoDialog(BOOL, UINT, void*) override {}

    // The machining's part, version 5: the planes, the head, the mode and the stored 8; versions 1
    // to 4 are read (see the .cpp), another version is a bad schema.
    void Serialize(CArchive& ar) override;

private:
    // Deletes the first other cut of the member's list whose entry 2 is the member, at the same head.
    void ErsetzeSchnittAmKopf(CBearbeitetesHolz& holz);
    BOOL SchneideAnEbene(CBearbeitetesHolz& holz);
    // Cuts the head of K at the faces of A that stand across A's length and face K's head.
    void SchneideAnHolzAb(CBearbeitetesHolz& holzK, const CBearbeitetesHolz& holzA, int nKopfSeite);

    CRefObjectArray<CObjEbene> m_Schnittebenen{1};
    int m_nArt = kArt;
    int m_nModus = -1;
    int m_nKopfSeite = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSchnittBearbeitung)
