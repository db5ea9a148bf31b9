/*
 * Keeps the dialog parameters and derives the fixed-point words from them. Setting a parameter
 * stores its value and marks the coefficient group that depends on it in the caller's ID set. A
 * later update recomputes a marked group from the stored parameters, and the image function moves
 * the same groups, one per ID, between the words and a flat image. The initial states are copied
 * from the words, so an update has to come before them.
 */
#include "VexoDialogControl.h"

namespace
{
constexpr ModuleDescriptor ModuleSelf = {.szName = "VexoDialog", .nCoefIDs = 6, .coef_id_internal_id_width = 3};

// The IDs count up from 0 without gaps. A new one has to be matched by nCoefIDs above, a case in
// both switches below and, if it comes last, the end of the run in VexoDialog_ListAllCoefIDs.
enum : CoefID
{
    COEF_ID_VEXO_DIALOG_ACTIVE,
    COEF_ID_VEXO_DIALOG_CENTER_GAIN,
    COEF_ID_VEXO_DIALOG_SIDE_GAIN,
    COEF_ID_VEXO_DIALOG_CENTER_PAN,
    COEF_ID_VEXO_DIALOG_CONSTANTS,
    COEF_ID_VEXO_DIALOG_SMOOTHING,
};

constexpr double PAN_SQRT2 = 1.4142135381698608; // the float nearest to the root

VALG_STATUS VexoDialog_AccessParam_CenterGain(ParamOp op, VexoDialogParams* pParams, float* pValue, CoefIDSet* pSet)
{
    // The ID is added only when AccessParam returns true; otherwise the set stays as it was and no
    // update falls due.
    if (AccessParam(op, pParams->CenterGain, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VEXO_DIALOG_CENTER_GAIN));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoDialog_AccessParam_SideGain(ParamOp op, VexoDialogParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SideGain, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VEXO_DIALOG_SIDE_GAIN));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoDialog_AccessParam_CenterPan(ParamOp op, VexoDialogParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->CenterPan, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VEXO_DIALOG_CENTER_PAN));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoDialog_AccessParam_SmoothingEnable(ParamOp op, VexoDialogParams* pParams, float* pValue,
                                                   CoefIDSet* pSet)
{
    // The switch and the time constant share one ID, since their two words are computed and moved
    // together.
    if (AccessParam(op, pParams->SmoothingEnable, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VEXO_DIALOG_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoDialog_AccessParam_SmoothingTc(ParamOp op, VexoDialogParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SmoothingTc, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VEXO_DIALOG_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoDialog_UpdateInternal(const VexoDialogParams* pParams, VexoDialog_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // Without fixed-point arithmetic there are no words to compute, so the ID is merely checked
    // and pCoefs stays untouched.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case COEF_ID_VEXO_DIALOG_ACTIVE:
        // The switch needs exactly 1, while the target takes the value as it is: 0.5 leaves
        // bActive at 0 and sets a target of 0.5.
        pCoefs->bActive = IsExactlyOne(pParams->Active);
        pCoefs->ActiveTarget = FractionalFromDouble(pParams->Active);
        break;
    // Percent to factor: the default of 50 becomes 0.5.
    case COEF_ID_VEXO_DIALOG_CENTER_GAIN: pCoefs->CenterGain = FractionalFromDouble(pParams->CenterGain * 0.01); break;
    case COEF_ID_VEXO_DIALOG_SIDE_GAIN: pCoefs->SideGain = FractionalFromDouble(pParams->SideGain * 0.01); break;
    case COEF_ID_VEXO_DIALOG_CENTER_PAN:
    {
        const LaneGains pan = PanGains(pParams->CenterPan, PAN_SQRT2);
        // Each word stands for half the lane's gain, so a gain of 1.414 is stored as about 0.707.
        pCoefs->PanGains = FractionalVectorFromDoubles(0.5 * pan.A, 0.5 * pan.B);
        break;
    }
    // Depends on the sample rate alone. No accessor marks this ID, so it is computed when the
    // whole run of IDs is listed or every coefficient is updated.
    case COEF_ID_VEXO_DIALOG_CONSTANTS: pCoefs->FadeCoef = FadeWord(pParams->nSampleRate); break;
    case COEF_ID_VEXO_DIALOG_SMOOTHING:
        pCoefs->bSmoothing = IsExactlyOne(pParams->SmoothingEnable);
        pCoefs->SmoothingCoef = SmoothingWord(pParams->SmoothingTc, pParams->nSampleRate);
        break;
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS VexoDialog_AccessParam_Active(ParamOp op, VexoDialogParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VEXO_DIALOG_ACTIVE));
    return VALG_STATUS_OK;
}

// Fields that are not named here return to their defaults, so earlier settings are lost. The words
// are not touched and stay stale until the next update.
VALG_STATUS VexoDialog_InitControl(VexoDialogParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoDialog_SetParameter(VexoDialogParams* pParams, CoefIDSet* pSet, const ParamValue* pParam)
{
    // A local copy, because the accessors take a pointer to a value they may change and pParam is
    // const.
    float value = pParam->value;
    switch (pParam->id)
    {
    case PARAM_DIALOG_ACTIVE: return VexoDialog_AccessParam_Active(SET_PARAM, pParams, &value, pSet);
    case PARAM_DIALOG_CENTER_GAIN: return VexoDialog_AccessParam_CenterGain(SET_PARAM, pParams, &value, pSet);
    case PARAM_DIALOG_SIDE_GAIN: return VexoDialog_AccessParam_SideGain(SET_PARAM, pParams, &value, pSet);
    case PARAM_DIALOG_CENTER_PAN: return VexoDialog_AccessParam_CenterPan(SET_PARAM, pParams, &value, pSet);
    case PARAM_DIALOG_SMOOTHING_ENABLE: return VexoDialog_AccessParam_SmoothingEnable(SET_PARAM, pParams, &value, pSet);
    case PARAM_DIALOG_SMOOTHING_TC: return VexoDialog_AccessParam_SmoothingTc(SET_PARAM, pParams, &value, pSet);
    // Tells the caller that the ID belongs to another module, as distinct from a failure; neither
    // the parameters nor the set have changed.
    default: return VALG_STATUS_NOT_HANDLED;
    }
}

VALG_STATUS VexoDialog_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    // Names just the two ends of the run, which relies on the order of the enum.
    return AddCoefIDRun(&ModuleSelf, coefIDSet, COEF_ID_VEXO_DIALOG_ACTIVE, COEF_ID_VEXO_DIALOG_SMOOTHING);
}

VALG_STATUS VexoDialog_UpdateAllCoefs(const VexoDialogParams* pParams, VexoDialog_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(VexoDialog_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoDialog_UpdateCoefs(const VexoDialogParams* pParams, VexoDialog_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList)
{
    // Uses the same function as the full update, so a group gets the same words by either route.
    const VALG_STATUS status = UpdatePendingRun(VexoDialog_UpdateInternal, pParams, pCoefs, alg_mask, alg_id,
                                                pCoefIDList, OnFailure::StayAtID);
    return CE_REPORT_STATUS_AS(status, "VexoDialog_UpdateInternal(pParams, pCoefs, coefID)");
}

VALG_STATUS VexoDialog_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, VexoDialog_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    // The order of the arguments is the order in the image. The target follows the switch here
    // though the two lie apart in the struct, so the image layout does not depend on the field
    // order.
    case COEF_ID_VEXO_DIALOG_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveTarget);
    case COEF_ID_VEXO_DIALOG_CENTER_GAIN: return image.Move(pCoefs->CenterGain);
    case COEF_ID_VEXO_DIALOG_SIDE_GAIN: return image.Move(pCoefs->SideGain);
    case COEF_ID_VEXO_DIALOG_CENTER_PAN: return image.Move(pCoefs->PanGains);
    case COEF_ID_VEXO_DIALOG_CONSTANTS: return image.Move(pCoefs->FadeCoef);
    case COEF_ID_VEXO_DIALOG_SMOOTHING: return image.Move(pCoefs->bSmoothing, pCoefs->SmoothingCoef);
    default: return VALG_STATUS_ERROR;
    }
}

// The current values start at their targets, so smoothing has nothing to glide from at the start.
VALG_STATUS VexoDialog_ControlFixed_InitStates(const VexoDialog_FixedCoefs_t* pCoefs, VexoDialog_States_t* pStates)
{
    *pStates = {pCoefs->CenterGain, pCoefs->SideGain, pCoefs->PanGains};
    return VALG_STATUS_OK;
}
