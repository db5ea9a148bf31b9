// The records of the VexoAudio7 chain, and the place of every module in its coefficient IDs.
#pragma once

#include "CenterGainControl.h"
#include "Crossover4Control.h"
#include "MultiBandControl.h"
#include "MultiShaperControl.h"
#include "NoiseGateControl.h"
#include "VVSurroundControl.h"
#include "VexoBassStereoControl.h"
#include "VexoDialogControl.h"
#include "VexoExciterLightControl.h"
#include "VexoFEQControl.h"
#include "VexoIO.h"
#include "VexoPEQControl.h"
#include "VexoStereoControl.h"
#include "VexoTEQControl.h"
#include "VexoTrebleControl.h"
#include "VexoXEQControl.h"

inline constexpr const char* VA7_LOG_TAG = "VA7";
inline constexpr int32_t CONFIG_VA7_STEREO_MULTIBAND_BANDS_NUMBER = 8;

/// A chain coefficient ID is 512 times a submodule number plus that submodule's own ID.
inline constexpr ModuleDescriptor VEXOAUDIO7_DESCRIPTOR = {
    .szName = "VexoAudio7", .nCoefIDs = 13, .coef_id_submod_id_width = 7, .coef_id_internal_id_width = 9};

/// The two bypass crossfades have one ID each.
inline constexpr ModuleDescriptor ModuleCrossfade = {
    .szName = "Crossfade", .nCoefIDs = 1, .coef_id_internal_id_width = 1};

enum : uint32_t
{
    VEXOAUDIO7_COEF_ID_SUBMOD_SELF = 0,
    VEXOAUDIO7_COEF_ID_SUBMOD_NOISEGATE = 1,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_VEXOBASS = 4,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSOVER4 = 5,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CENTERGAIN = 6,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_STEREO = 7,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_DIAG = 9,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TREBLE = 10,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ1 = 11,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ2 = 12,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_XEQ = 13,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_FEQ = 14,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTIBAND = 15,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTISHAPER = 16,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_EXCITER_LIGHT = 18,
    VEXOAUDIO7_COEF_ID_SUBMOD_VOLUME_SURR = 39,
    VEXOAUDIO7_COEF_ID_SUBMOD_CROSSFADE = 42,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSFADE = 46,
    VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TEQ = 51,

    // The paths of further channels. Each is listed with one ID, whose image has no words.
    VEXOAUDIO7_COEF_ID_SUBMOD_CENTER_SELF = 19,
    VEXOAUDIO7_COEF_ID_SUBMOD_CENTER_CROSSOVER = 20,
    VEXOAUDIO7_COEF_ID_SUBMOD_LFE_SELF = 24,
    VEXOAUDIO7_COEF_ID_SUBMOD_LFE_CROSSOVER = 25,
    VEXOAUDIO7_COEF_ID_SUBMOD_REAR_SELF = 28,
    VEXOAUDIO7_COEF_ID_SUBMOD_REAR_CROSSOVER = 29,
    VEXOAUDIO7_COEF_ID_SUBMOD_SIDES_SELF = 33,
    VEXOAUDIO7_COEF_ID_SUBMOD_SIDES_CROSSOVER = 34,
};

/// The chain's own IDs. Their words are written as soon as their parameter is set.
enum : CoefID
{
    VEXOAUDIO7_COEF_ID_CONSTANTS,
    VEXOAUDIO7_COEF_ID_MODE,
    VEXOAUDIO7_COEF_ID_ACTIVE,
    VEXOAUDIO7_COEF_ID_PARAMETER_2,
    VEXOAUDIO7_COEF_ID_GAIN,
    VEXOAUDIO7_COEF_ID_OUTPUT_GAINS,
    VEXOAUDIO7_COEF_ID_PARAMETER_336,
    VEXOAUDIO7_COEF_ID_CHANNELS,
    VEXOAUDIO7_COEF_ID_PARAMETER_312,
    VEXOAUDIO7_COEF_ID_PARAMETER_307,
    VEXOAUDIO7_COEF_ID_SMOOTHING,
    VEXOAUDIO7_COEF_ID_PARAMETER_2989,
    VEXOAUDIO7_COEF_ID_STEREO_ENABLE,
};

struct VexoAudio7_StereoPathParams_t
{
    uint32_t bActive; ///< counts only for a stream of more than two channels
    uint32_t nMode;   ///< 0 lets the widener place the crossover's upper points; any other value fixes them
    uint32_t bEnable; ///< whether the bass enhancer, the widener or the dialog enhancer needs the crossover
    ::Crossover4Params Crossover4Params;
    ::CenterGainParams CenterGainParams;
    ::VexoBassParams VexoBassParams;
    ::VexoStereoParams VexoStereoParams;
    ::VexoDialogParams VexoDialogParams;
    ::VexoTrebleParams VexoTrebleParams;
    VexoPEQParams VexoPEQ1Params;
    VexoPEQParams VexoPEQ2Params;
    ::VexoXEQParams VexoXEQParams;
    ::VexoFEQParams VexoFEQParams;
    ::VexoTEQParams VexoTEQParams;
    ::MultiBandParams MultiBandParams;
    ::MultiShaperParams MultiShaperParams;
    ::VexoExciterLightParams VexoExciterLightParams;
};

struct VexoAudio7_Params_t
{
    uint32_t nSampleRateInternal;
    uint32_t nSampleRateExternal;
    uint32_t nInChannels;
    uint32_t nOutChannels;
    double fBalance; ///< -100..100
    double fGainDb;  ///< -60..0
    uint32_t bActive;
    uint32_t bInvertA;
    uint32_t bInvertB;
    ::NoiseGateParams NoiseGateParams;
    ::VVSurroundParams VVSurroundParams;
    VexoAudio7_StereoPathParams_t StereoPathParams;
    CoefIDSet coefIDSet;   ///< the IDs of the current listing or change
    CoefIDList coefIDList; ///< the IDs of all changes since the last successful update pass
};

struct BypassCrossfade_FixedCoefs_t
{
    Fractional Target;
    Fractional Coef;
};

struct VexoAudio7_StereoPath_FixedCoefs_t
{
    uint32_t bActive;
    uint32_t nMode;
    uint32_t bParameter307;
    uint32_t bEnable;
    Crossover4_FixedCoefs_t Crossover4;
    BypassCrossfade_FixedCoefs_t EnableCrossfade;
    CenterGain_FixedCoefs_t CenterDetector;
    VexoBassStereo_FixedCoefs_t VexoBass;
    VexoStereo_FixedCoefs_t VexoStereo;
    VexoDialog_FixedCoefs_t VexoDialog;
    VexoTreble_FixedCoefs_t VexoTreble;
    VexoPEQ_FixedCoefs_t VexoPEQ1;
    VexoPEQ_FixedCoefs_t VexoPEQ2;
    VexoXEQ_FixedCoefs_t VexoXEQ;
    VexoFEQ_FixedCoefs_t VexoFEQ;
    VexoTEQ_FixedCoefs_t VexoTEQ;
    MultiBand_FixedCoefs_t MultiBand;
    MultiShaper_FixedCoefs_t MultiShaper;
    VexoExciterLight_FixedCoefs_t VexoExciterLight;
    BypassCrossfade_FixedCoefs_t Crossfade;
};

struct VexoAudio7_FixedCoefs_t
{
    uint32_t bActive;
    int32_t nParameter2;
    uint32_t nSampleRateInternal;
    uint32_t nInChannels;
    uint32_t nOutChannels;
    uint32_t nReserved[2]; ///< always 0
    int32_t nParameter336;
    Fractional Gain; ///< saturated at 0 dB, then halved
    FractionalVector OutputGains;
    int32_t SmoothingEnable;
    Fractional SmoothingCoef;
    int32_t nParameter312;
    NoiseGate_FixedCoefs_t NoiseGate;
    VexoAudio7_StereoPath_FixedCoefs_t StereoPath;
    VVSurround_FixedCoefs_t VVSurround;
    BypassCrossfade_FixedCoefs_t Crossfade;
    VexoIO_FixedCoefs_t VexoIOInput;
    VexoIO_FixedCoefs_t VexoIOOutput;
    uint32_t bParameter2989;
};

struct VexoAudio7_States_t
{
    struct Ramp
    {
        Fractional Target;
        Fractional Current;
    };

    static constexpr uint32_t FRAME_STRIDE = 8;

    uint32_t bInitialized;
    Fractional Gain;
    FractionalVector OutputGains;
    NoiseGate_States_t NoiseGate;
    Crossover4_States_t Crossover4;
    Ramp EnableCrossfade;
    CenterGain_States_t CenterDetector;
    VexoBassStereo_States_t VexoBass;
    VexoStereo_States_t VexoStereo;
    VexoDialog_States_t VexoDialog;
    VexoTreble_States_t VexoTreble;
    VexoPEQ_States_t VexoPEQ1;
    VexoPEQ_States_t VexoPEQ2;
    VexoXEQ_States_t VexoXEQ;
    VexoPEQ_States_t VexoFEQ;
    VexoTEQ_States_t VexoTEQ;
    MultiBand_States_t MultiBand;
    MultiShaper_States_t MultiShaper;
    VexoExciterLight_States_t VexoExciterLight;
    Ramp StereoPathCrossfade;
    VVSurround_States_t VVSurround;
    Ramp Crossfade;
    VexoIO_States_t VexoIOInput;
    VexoIO_States_t VexoIOOutput;
    FractionalCompact FrameBuffer[VEXO_IO_FRAME_SIZE][FRAME_STRIDE];
    void* pInternalBuffers[1];
    VexoIOStream InternalStream;
};
