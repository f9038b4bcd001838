// COptDefinition: a construction roof-plane definition as the optimisation sheet changes it: its
// pitch, overhang and eaves height read and written back with their states, and the data with which
// its plane passes through a target point. COptDefinitionen keeps one per definition for the whole
// session, so that the undo buffers recognise a definition again in every step.
#pragma once

#include "core/RefPointer.h"
#include "model/roof/OptUndoBuffer.h"

#include <memory>
#include <vector>

class CKonstruktionsDachflaechenDialogTyp;

class COptDefinition : public IOptDefinition
{
public:
    explicit COptDefinition(CKonstruktionsDachflaechenDialogTyp& definition);

    CProfilDaten GetProfilDaten() const override;
    void SetProfilDaten(const CProfilDaten& daten) override;
    // The target's horizontal distance from the side line (inwards positive) and its height, taken
    // relative to the storey like the eaves height, fix the plane; a gable takes no target.
    bool BerechneProfilDaten(const CPunkt& ziel, int nArt, CProfilDaten& neu) const override;
    bool IstVorhanden() const override;

    // Null once the definition was deleted.
    CKonstruktionsDachflaechenDialogTyp* GetDefinition() const;

private:
    // Watching: the session neither keeps a deleted side alive nor writes into it.
    CPtr<CKonstruktionsDachflaechenDialogTyp> m_pDefinition;
};

class COptDefinitionen
{
public:
    // The adapter of the definition, made on first use.
    COptDefinition& Von(CKonstruktionsDachflaechenDialogTyp& definition);

private:
    std::vector<std::unique_ptr<COptDefinition>> m_Definitionen;
};
