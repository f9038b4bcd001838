// CDachPartPtr: an owning pointer to a roof body that tells the roof editors attached to it of
// every new body. CDachEditBase is the attachment every such editor (the roof-plane edit sheet, the
// optimisation sheet) builds on.
#pragma once

#include "core/RefPointer.h"
#include "model/roof/DachKoerper.h"

class CDachPartPtr;

class CDachEditBase
{
public:
    CDachEditBase() = default;
    CDachEditBase(const CDachEditBase&) = delete;
    CDachEditBase& operator=(const CDachEditBase&) = delete;
    // Unlinks itself; a dying editor is not told of it.
    virtual ~CDachEditBase();

    // The body the editor now shows; null when there is none.
    virtual void KoerperGeaendert(CDachKoerper* pKoerper) = 0;

    CDachPartPtr* GetPartPtr() const { return m_pPartPtr; }

private:
    friend class CDachPartPtr;
    CDachPartPtr* m_pPartPtr = nullptr;
    CDachEditBase* m_pNaechster = nullptr;
};

class CDachPartPtr : public CRefPointer<CDachKoerper>
{
public:
    CDachPartPtr() = default;
    CDachPartPtr(const CDachPartPtr&) = delete;
    CDachPartPtr& operator=(const CDachPartPtr&) = delete;
    // Every editor is told that the body is gone and unlinked.
    ~CDachPartPtr();

    // Takes a different body after telling every editor of it.
    void Setzen(CDachKoerper* pKoerper);
    // Takes a body without telling the editors (a loaded one).
    void SetzenStill(CDachKoerper* pKoerper) { CRefPointer<CDachKoerper>::operator=(pKoerper); }
    // No body is held and one is wanted: always, or with bNurFuerEditoren only while an editor is
    // attached.
    BOOL MussBerechnetWerden(BOOL bNurFuerEditoren) const;

    // Attaches the editor (moving it from another pointer without telling it) and tells it the
    // body; 0 when it is attached here already, else 1.
    int EditorAnmelden(CDachEditBase* pEditor);
    // Unlinks the editor, with bMelden telling it first that there is no body; answers the body.
    CDachKoerper* EditorAbmelden(CDachEditBase* pEditor, BOOL bMelden);
    BOOL HatEditoren() const { return m_pErsterEditor != nullptr; }

private:
    CDachEditBase* m_pErsterEditor = nullptr;
};
