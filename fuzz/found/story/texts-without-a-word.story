== まゆみ 4
@clear
@texts
