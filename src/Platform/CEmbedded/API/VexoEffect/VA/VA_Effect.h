// The inside of an effect block.
#pragma once

#include "VexoAudio7Meters.h"
#include "VexoEffect.h"

struct VexoEffect_t
{
    struct StreamDescriptor
    {
        void* pBuffers[2];
        VexoIOStream stream;
    };

    VexoAudio7_Params_t params;
    VexoAudio7_FixedCoefs_t coeffs;
    VexoAudio7_States_t states;
    VexoAudio7_FixedMeters_t meters;      ///< merged since the last readout
    VexoAudio7_FixedMeters_t _tmp_meters; ///< the last image received
    StreamDescriptor input;
    StreamDescriptor output;
};
