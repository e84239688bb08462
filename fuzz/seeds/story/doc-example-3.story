-- request
@show Left サブ 0
@show Right まゆみ 0
@goods tshirt1 1
@waiting シンプルなTシャツか。今取り立ててくるから、待っててくれよ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、シンプルなTシャツだ。
@jump Right
女: ありがとうございます！
