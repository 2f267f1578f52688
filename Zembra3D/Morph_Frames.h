#pragma once
// The frames of a morph animation: a list of steps, each a model file and a number of frames
// between it and the next step's model. Every frame is computed from the two models of its
// step (the model shown at the step's start and the next step's model), never by adding up
// increments, so the animation ends exactly on the last model and stepping back lands exactly
// on the first. The last step holds its model for its frames.
//
// Step models come through a loader; one that cannot be loaded, or whose node count differs
// from the first model's, is reported and the frames of that step hold the model they start
// from.

#include <functional>
#include <string>
#include <vector>

struct TMorph_Step {
    std::string MName;
    int Steps = 0;
};

class TMorph_Frames {
public:
    // Fills the node values of a step's model; false with a message when it cannot.
    using TLoader = std::function<bool(const std::string& name, std::vector<double>& values, std::string& message)>;
    using TReporter = std::function<void(const std::string& message)>;

    std::vector<TMorph_Step> Steps;
    TLoader Load;
    TReporter Report;

    // The sum over all steps of Steps + 1.
    int TotalFrames() const;
    // Loads step 0's model into Model and aims at step 1's; false without two steps or when
    // step 0's model does not load.
    bool Init(std::vector<double>& Model);
    bool Forward(std::vector<double>& Model, bool Continuous);
    bool Backward(std::vector<double>& Model);
    // Back to frame 1; false when already there.
    bool Rewind(std::vector<double>& Model);

    int CurrentStep = 0;
    // Position within the current step, from 0.
    int CurrFrame = 0;
    // The frame shown, from 1.
    int FrameCounter = 1;

private:
    // The models at the two ends of the current step.
    bool Load_Ends(int step);
    void Show(std::vector<double>& Model) const;
    std::vector<double> From, To;
};
