/*
 * Plays a morph by blending between two models held in memory, From and To, the ends of the
 * current step. Init must succeed before the first move; Forward and Backward then shift the
 * position, load a model only when they cross into another step, and let Show compute the frame.
 * CurrentStep, CurrFrame and FrameCounter have to change together.
 */
#include "Zembra3D/Morph_Frames.h"

#include <cstdio>

// Each step counts its own model plus its in-between frames: steps with 3 and 0 frames give 4 + 1
// = 5.
int TMorph_Frames::TotalFrames() const
{
    int t = 0;
    for (const TMorph_Step& s : Steps) t += s.Steps + 1;
    return t;
}

// The state is replaced only after the first model has loaded, so a failed call leaves the current
// position as it was. A failure with the second model is reported but does not stop the start.
bool TMorph_Frames::Init(std::vector<double>& Model)
{
    if (Steps.size() < 2 || !Load) return false;
    std::string message;
    std::vector<double> first;
    if (!Load(Steps[0].MName, first, message)) {
        if (Report) Report(message + " - Unable to load model " + Steps[0].MName);
        return false;
    }
    From = first;
    CurrentStep = 0, CurrFrame = 0, FrameCounter = 1;
    Load_Ends(0);
    Show(Model);
    return true;
}

bool TMorph_Frames::Load_Ends(int step)
{
    // The step starts from the model the step before ended on.
    if (step + 1 >= static_cast<int>(Steps.size())) {
        To = From;
        return true;
    }
    std::vector<double> next;
    std::string message;
    const std::string& name = Steps[static_cast<std::size_t>(step) + 1].MName;
    if (!Load(name, next, message)) {
        if (Report) Report(message + " - Unable to load model " + name);
        To = From;
        return false;
    }
    // Show indexes To by the size of From, so the two must stay equally long; falling back to To =
    // From keeps that true.
    if (next.size() != From.size()) {
        if (Report) {
            char buf[1024];
            std::snprintf(buf, sizeof buf, "The dimensions of the model [%s] doesn't match the initial model size.",
                          name.c_str());
            Report(buf);
        }
        To = From;
        return false;
    }
    To = std::move(next);
    return true;
}

void TMorph_Frames::Show(std::vector<double>& Model) const
{
    // With Steps = 3 the fractions are 0, 0.25, 0.5 and 0.75; the full value 1 is frame 0 of the
    // next step. The + 1 also keeps the divisor at 1 for a step of 0 frames.
    const double f = static_cast<double>(CurrFrame) / (Steps[static_cast<std::size_t>(CurrentStep)].Steps + 1);
    Model.resize(From.size());
    for (std::size_t k = 0; k < From.size(); ++k)
        Model[k] = CurrFrame == 0 ? From[k] : From[k] + (To[k] - From[k]) * f;
}

bool TMorph_Frames::Forward(std::vector<double>& Model, bool Continuous)
{
    const int n = static_cast<int>(Steps.size());
    if (n >= 2 && FrameCounter < TotalFrames()) {
        if (CurrFrame < Steps[static_cast<std::size_t>(CurrentStep)].Steps) {
            ++CurrFrame;
        } else {
            // The next step starts on the model this one aimed at.
            From = To;
            // From has to be moved on first, because Load_Ends checks the new model's size against
            // it and falls back to it.
            ++CurrentStep, CurrFrame = 0;
            Load_Ends(CurrentStep);
        }
        ++FrameCounter;
        Show(Model);
        return true;
    }
    // At the last frame a continuous animation wraps round to frame 1, while otherwise Model is
    // left untouched.
    if (!Continuous) return false;
    return Rewind(Model);
}

bool TMorph_Frames::Backward(std::vector<double>& Model)
{
    if (CurrFrame == 0 && CurrentStep == 0) return false;
    if (CurrFrame > 0) {
        --CurrFrame;
    } else {
        --CurrentStep;
        // Enters the earlier step at its last frame: with Steps = 3 that is CurrFrame 3, three
        // quarters of the way to the model just left.
        CurrFrame = Steps[static_cast<std::size_t>(CurrentStep)].Steps;
        // The step before runs from its own model to the one just left.
        To = From;
        std::vector<double> start;
        std::string message;
        const std::string& name = Steps[static_cast<std::size_t>(CurrentStep)].MName;
        // When the start model is not taken, From still equals To and the step shows one
        // unchanging model.
        if (Load(name, start, message) && start.size() == To.size()) From = std::move(start);
        else if (Report) Report(message + " - Unable to load model " + name);
    }
    --FrameCounter;
    Show(Model);
    return true;
}

// Goes through Init, so the first two models are loaded afresh.
bool TMorph_Frames::Rewind(std::vector<double>& Model)
{
    if (CurrFrame == 0 && CurrentStep == 0) return false;
    return Init(Model);
}
