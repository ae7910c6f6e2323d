#pragma once

// The bitcrusher's sample-and-hold of one channel over one block.
struct BitcrusherHold
{
    // Moves the hold on to sample j and returns whether j starts a new hold: whether j is a multiple of
    // the factor, which may change at any sample. Index 0 always does, so the hold restarts with every
    // block and channel. While the factor stays, the phase j mod factor is counted instead of divided.
    bool advance (int j, int newFactor) noexcept
    {
        if (newFactor != factor)
        {
            factor = newFactor;
            phase = j % factor;
        }

        const auto starts = phase == 0;
        phase = phase + 1 == factor ? 0 : phase + 1;
        return starts;
    }

    float held = 0.0f;
    int factor = 0, phase = 0;
};
