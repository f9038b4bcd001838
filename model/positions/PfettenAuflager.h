// CPfettenAuflager: the purlin support, a support of a purlin standing on a wall. This is the least
// that the division positions ask of it: its wall and the positions it refers to. The roof members
// fill in its geometry, its adjustment to a stud division and its dialog.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"

#include <vector>

class CBasePosition;
class CWand;

class CPfettenAuflager : public CDataBaseObject
{
    DECLARE_DYNAMIC(CPfettenAuflager)
public:
    // A support on the wall; with bSpeichern it enters the project store.
    CPfettenAuflager(CWand* pWand, BOOL bSpeichern);
    ~CPfettenAuflager() override;

    CWand* GetWand() const;
    // The positions the support refers to, each once.
    void AddPosition(CBasePosition* pPosition);
    BOOL BeziehtSichAuf(const CBasePosition* pPosition) const;

    // The supports of the project store standing on the wall, in the store's order.
    static std::vector<CPfettenAuflager*> SammleAufWand(const CWand& wand);

private:
    CPtr<CWand> m_pWand;
    std::vector<CPtr<CBasePosition>> m_Positionen;
};
DECLARE_RUNTIME_CLASS_OF(CPfettenAuflager)
