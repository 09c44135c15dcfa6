#ifndef MULVO_MODEL_REQUESTS_PRICE_H
#define MULVO_MODEL_REQUESTS_PRICE_H

// What keeping the together and apart pairs cost an optimal method: the
// total Happy Number of its assignment against that of the same method's
// best assignment without the pairs, or why that was not worked out.
struct RequestsPrice {
    enum class Figure {
        Worked,
        WeightZero,       // the pairs weighed nothing: nothing to pay
        CampTooLarge,     // the second solve is not made for so many campers
        WithoutUnproven,  // the assignment without them was not proven best
    };
    Figure figure = Figure::Worked;
    long long happyWith = 0;
    long long happyWithout = 0;
};

// Above this many campers the report gives no price.
inline constexpr int kMostCampersPriced = 100000;

#endif
